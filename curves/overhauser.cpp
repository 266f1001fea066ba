#include "curves/overhauser.h"

#include "curves/curves_state.h"

namespace {

// The three coefficients of one component of a parabola.
struct ComponentFit {
  float a0, a1, a2;
};

// The parameter quantities of one fit, shared by its three components.
struct FitSteps {
  double k1, k2;        // 1/(h0·S), 1/(h1·S), carried
  double inverse_h0;    // 1/h0, carried
  double t0_plus_t1;    // carried
  float t1;
};

// One component of fit_parabola; the differences are stored (steps 1, 4-6).
ComponentFit fit_component(float p0, float p1, float p2, const FitSteps& s) {
  const float d1 = static_cast<float>(static_cast<double>(p1) - p0);
  const float d2 = static_cast<float>(static_cast<double>(p2) - p1);
  ComponentFit c;
  c.a2 = static_cast<float>(static_cast<double>(d2) * s.k2 - static_cast<double>(d1) * s.k1);
  c.a1 = static_cast<float>(static_cast<double>(d1) * s.inverse_h0 -
                            static_cast<double>(c.a2) * s.t0_plus_t1);
  c.a0 = static_cast<float>((static_cast<double>(p1) - static_cast<double>(c.a1) * s.t1) -
                            (static_cast<double>(c.a2) * s.t1) * s.t1);
  return c;
}

void set_coefficients(Parabola* out, const ComponentFit& x, const ComponentFit& y,
                      const ComponentFit& z) {
  out->a0 = {x.a0, y.a0, z.a0};
  out->a1 = {x.a1, y.a1, z.a1};
  out->a2 = {x.a2, y.a2, z.a2};
}

float parabola_component(float a0, float a1, float a2, float t) {
  const double td = t;
  return static_cast<float>((static_cast<double>(a1) * td + a0) + (static_cast<double>(a2) * td) * td);
}

Vector3 parabola_value(const Parabola& q, float t) {
  return {parabola_component(q.a0.x, q.a1.x, q.a2.x, t),
          parabola_component(q.a0.y, q.a1.y, q.a2.y, t),
          parabola_component(q.a0.z, q.a1.z, q.a2.z, t)};
}

// The line through (t0, p0) and (t1, p1), t0 < t1, as a parabola with
// a2 = 0: the fit left when a pair merge leaves only two points.
void fit_line(Parabola* out, const HomogeneousPoint& p0, const HomogeneousPoint& p1, float t0,
              float t1) {
  const double inverse_h = 1.0 / static_cast<float>(static_cast<double>(t1) - t0);
  auto line = [&](float c0, float c1) {
    const float d = static_cast<float>(static_cast<double>(c1) - c0);
    ComponentFit c;
    c.a2 = 0.0f;
    c.a1 = static_cast<float>(d * inverse_h);
    c.a0 = static_cast<float>(static_cast<double>(c0) - static_cast<double>(c.a1) * t0);
    return c;
  };
  set_coefficients(out, line(p0.xw, p1.xw), line(p0.yw, p1.yw), line(p0.zw, p1.zw));
}

// The nearest point before k whose parameter value is below t_k, or -1.
int previous_distinct(int k) {
  for (int j = k - 1; j >= 0; --j)
    if (parameter_values[j] < parameter_values[k]) return j;
  return -1;
}

// The nearest point after k whose parameter value is above t_k, or -1.
int next_distinct(int k) {
  for (int j = k + 1; j < point_count; ++j)
    if (parameter_values[j] > parameter_values[k]) return j;
  return -1;
}

void fit_store_points(Parabola* out, int i0, int i1, int i2) {
  fit_parabola(out, points[i0], points[i1], points[i2], parameter_values[i0],
               parameter_values[i1], parameter_values[i2]);
}

void fit_store_line(Parabola* out, int i0, int i1) {
  fit_line(out, points[i0], points[i1], parameter_values[i0], parameter_values[i1]);
}

// The parabola centred on point c: through c and its nearest neighbours with
// other parameter values. A point with no such neighbour on one side is the
// merged end of the curve, and the fit takes its two nearest on the other.
void fit_centred_parabola(Parabola* out, int c) {
  const int left = previous_distinct(c);
  const int right = next_distinct(c);
  if (left >= 0 && right >= 0) {
    fit_store_points(out, left, c, right);
  } else if (right >= 0) {
    const int far = next_distinct(right);
    if (far >= 0) fit_store_points(out, c, right, far);
    else fit_store_line(out, c, right);
  } else if (left >= 0) {
    const int far = previous_distinct(left);
    if (far >= 0) fit_store_points(out, far, left, c);
    else fit_store_line(out, left, c);
  } else {
    // Reached only when t_c compares with nothing (not a number).
    const HomogeneousPoint& p = points[c];
    set_coefficients(out, {p.xw, 0, 0}, {p.yw, 0, 0}, {p.zw, 0, 0});
  }
}

// The first i with t_i <= t < t_(i+1), else the last segment n - 2.
int find_segment(float t) {
  for (int i = 0; i <= point_count - 2; ++i)
    if (parameter_values[i] <= t && t < parameter_values[i + 1]) return i;
  return point_count - 2;
}

float blend_component(float a, float b, float u) {
  return static_cast<float>(static_cast<double>(b) * u + static_cast<double>(a) * (1.0 - u));
}

}  // namespace

void fit_parabola(Parabola* out, const HomogeneousPoint& p0, const HomogeneousPoint& p1,
                  const HomogeneousPoint& p2, float t0, float t1, float t2) {
  // Steps 2 and 3: the stored parameter steps, their carried sum and factors.
  const float h0 = static_cast<float>(static_cast<double>(t1) - t0);
  const float h1 = static_cast<float>(static_cast<double>(t2) - t1);
  const double sum = static_cast<double>(h0) + h1;
  FitSteps s;
  s.k2 = 1.0 / (h1 * sum);
  s.k1 = 1.0 / (h0 * sum);
  s.inverse_h0 = 1.0 / h0;
  s.t0_plus_t1 = static_cast<double>(t0) + t1;
  s.t1 = t1;
  set_coefficients(out, fit_component(p0.xw, p1.xw, p2.xw, s),
                   fit_component(p0.yw, p1.yw, p2.yw, s),
                   fit_component(p0.zw, p1.zw, p2.zw, s));
}

void fit_bessel_parabola(Parabola* out, int first) { fit_centred_parabola(out, first + 1); }

void evaluate_parabola(float t, Vector3* out) { *out = parabola_value(*current_parabola, t); }

void evaluate_overhauser(float t, Vector3* out) {
  const int n = point_count;
  if (n < 2) {
    *out = n == 1 ? Vector3{points[0].xw, points[0].yw, points[0].zw} : Vector3{0, 0, 0};
    return;
  }
  const int i = find_segment(t);
  Parabola q;
  if (i == 0 || i == n - 2) {
    // An end segment follows the one parabola that covers it.
    fit_centred_parabola(&q, i == 0 ? 1 : n - 2);
    *out = parabola_value(q, t);
    return;
  }
  // An inner segment passes from the parabola centred on its start point
  // to the one centred on its end point. The search never selects an empty
  // interval, so the denominator of u is not zero.
  fit_centred_parabola(&q, i);
  const Vector3 a = parabola_value(q, t);
  fit_centred_parabola(&q, i + 1);
  const Vector3 b = parabola_value(q, t);
  const double t_i = parameter_values[i];
  const float u = static_cast<float>((t - t_i) / (parameter_values[i + 1] - t_i));
  *out = {blend_component(a.x, b.x, u), blend_component(a.y, b.y, u),
          blend_component(a.z, b.z, u)};
}
