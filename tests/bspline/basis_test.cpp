// The basis table against a plain recursive reference, bit for bit, and
// the partition of unity at high orders.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bspline/basis.h"
#include "bspline/bspline_state.h"
#include "bspline/knots.h"
#include "tests/bspline/kernel_fixture.h"

namespace {

using bspline_test::set_knots;

// The Cox-de Boor recursion written out independently of the kernel.
double reference_basis(int i, int k, float u, const std::vector<float>& t) {
  if (k == 1) return (t[i] <= u && u < t[i + 1]) ? 1.0 : 0.0;
  const double d1 = static_cast<double>(t[i + k - 1]) - static_cast<double>(t[i]);
  const double d2 = static_cast<double>(t[i + k]) - static_cast<double>(t[i + 1]);
  double first = 0.0;
  double second = 0.0;
  if (!(std::fabs(d1) < 1e-5))
    first = reference_basis(i, k - 1, u, t) * (static_cast<double>(u) - t[i]) / d1;
  if (!(std::fabs(d2) < 1e-5))
    second = reference_basis(i + 1, k - 1, u, t) * (static_cast<double>(t[i + k]) - u) / d2;
  return first + second;
}

std::vector<float> uniform_knots(int type, int k, int N) {
  knot_type = type;
  eval_order = k;
  eval_point_count = N;
  knot_count = N + k;
  build_knot_vector();
  return std::vector<float>(knots, knots + knot_count);
}

struct KnotTable {
  std::string name;
  std::vector<float> t;
};

// Knot vectors of order k over N = k + 4 points: uniform ones and the kinds
// that "value:" edits produce (repeated knots, zero-length and very short
// intervals, fractional values whose arithmetic rounds).
std::vector<KnotTable> knot_tables(int k) {
  const int N = k + 4;
  std::vector<KnotTable> out;
  auto clamped = uniform_knots(KNOT_CLAMPED_UNIFORM, k, N);
  auto unclamped = uniform_knots(KNOT_UNCLAMPED_UNIFORM, k, N);
  out.push_back({"clamped", clamped});
  out.push_back({"unclamped", unclamped});
  auto dbl = clamped;
  dbl[k + 1] = dbl[k + 2];  // double interior knot
  out.push_back({"clamped, double knot", dbl});
  auto triple = clamped;
  triple[k + 1] = triple[k + 2] = triple[k + 3];  // triple interior knot
  out.push_back({"clamped, triple knot", triple});
  auto utriple = unclamped;
  utriple[k] = utriple[k + 1] = utriple[k + 2];
  out.push_back({"unclamped, triple knot", utriple});
  auto start = unclamped;
  start[k - 1] = start[k];  // the domain's first interval collapsed
  out.push_back({"unclamped, zero-length first interval", start});
  auto tiny = clamped;
  tiny[k + 1] = tiny[k + 2] - 4e-6f;  // non-empty but below the denominator rule
  out.push_back({"clamped, interval shorter than the rule", tiny});
  auto fractional = unclamped;
  for (size_t i = 0; i < fractional.size(); ++i)
    fractional[i] = static_cast<float>(i) + 0.37f * static_cast<float>((i * 7) % 5) / 4.0f;
  out.push_back({"unclamped, fractional knots", fractional});
  auto edited = clamped;
  edited[k] = 0.3f;
  edited[k + 1] = 1.7f;
  edited[k + 2] = 1.7f;
  edited[k + 3] = 3.1f;
  out.push_back({"clamped, edited fractional knots", edited});
  return out;
}

// Parameters across the whole knot range: an even grid, every knot, its
// single-precision neighbours and the points just inside the end tolerance.
std::vector<float> parameters_for(const std::vector<float>& t, int k, int N) {
  std::vector<float> out;
  const float a = t[k - 1], b = t[N];
  for (int j = 0; j <= 60; ++j) out.push_back(a + (b - a) * static_cast<float>(j) / 60.0f);
  for (float knot : t) {
    out.push_back(knot);
    out.push_back(std::nextafter(knot, -1e9f));
    out.push_back(std::nextafter(knot, 1e9f));
  }
  out.push_back(b - 5e-6f);
  out.push_back(b + 5e-6f);
  out.push_back(t.front() + 0.25f);
  out.push_back(t.back() - 0.25f);
  return out;
}

// Every span of every table and every parameter, not only the span that
// holds the parameter: the table must equal the recursion wherever the
// recursion is defined.
TEST(BsplineBasisTable, EqualsTheRecursionBitForBit) {
  for (int k = 2; k <= 12; ++k) {
    const int N = k + 4;
    for (const auto& table : knot_tables(k)) {
      SCOPED_TRACE(testing::Message() << "k = " << k << ", " << table.name);
      const auto& t = table.t;
      std::vector<double> row(2 * k - 1);
      int mismatches = 0;
      for (float u : parameters_for(t, k, N)) {
        for (int s = k - 1; s <= N - 1; ++s) {
          bspline_basis_row(s, k, u, t.data(), row.data());
          for (int q = 0; q < k; ++q) {
            const double expected = reference_basis(s - k + 1 + q, k, u, t);
            if (bits::pattern(row[q]) != bits::pattern(expected) && ++mismatches <= 5) {
              ADD_FAILURE() << "u = " << u << " s = " << s << " i = " << s - k + 1 + q
                            << ": table " << row[q] << ", recursion " << expected;
            }
          }
        }
      }
      EXPECT_EQ(mismatches, 0);
    }
  }
}

TEST(BsplineBasisRecursion, KernelRecursionEqualsTheReference) {
  for (int k = 2; k <= 9; ++k) {
    const int N = k + 4;
    for (const auto& table : knot_tables(k)) {
      SCOPED_TRACE(testing::Message() << "k = " << k << ", " << table.name);
      for (float u : parameters_for(table.t, k, N)) {
        for (int i = 0; i + k < static_cast<int>(table.t.size()); ++i) {
          ASSERT_EQ(bits::pattern(bspline_basis(i, k, u, table.t.data())),
                    bits::pattern(reference_basis(i, k, u, table.t)))
              << "u = " << u << " i = " << i;
        }
      }
    }
  }
}

// Four parameters of one span at once, each lane equal to the recursion.
TEST(BsplineBasisLanes, EqualTheRecursionBitForBit) {
  for (int k = 2; k <= 12; ++k) {
    const int N = k + 4;
    for (const auto& table : knot_tables(k)) {
      SCOPED_TRACE(testing::Message() << "k = " << k << ", " << table.name);
      const auto& t = table.t;
      std::vector<double> rows(k * BASIS_LANES);
      for (int s = k - 1; s <= N - 1; ++s) {
        if (!(t[s] < t[s + 1])) continue;  // an empty span holds no parameter
        const float a = t[s], b = t[s + 1];
        std::vector<float> inside;
        for (float u : {a, std::nextafter(b, a), a + (b - a) * 0.3f, a + (b - a) * 0.77f,
                        a + (b - a) * 0.5f, std::nextafter(a, b), a + (b - a) * 0.01f,
                        a + (b - a) * 0.999f}) {
          if (a <= u && u < b) inside.push_back(u);  // rounding may reach b on a tiny span
        }
        while (inside.size() % BASIS_LANES != 0) inside.push_back(a);
        for (size_t first = 0; first + BASIS_LANES <= inside.size(); first += BASIS_LANES) {
          bspline_basis_rows_in_span(s, k, &inside[first], t.data(), rows.data());
          for (int l = 0; l < BASIS_LANES; ++l) {
            const float u = inside[first + l];
            for (int q = 0; q < k; ++q) {
              ASSERT_EQ(bits::pattern(rows[q * BASIS_LANES + l]),
                        bits::pattern(reference_basis(s - k + 1 + q, k, u, t)))
                  << "u = " << u << " s = " << s << " q = " << q << " lane " << l;
            }
          }
        }
      }
    }
  }
}

// Hand-computed: the uniform quadratic pieces 1/2 (1 - x)^2, 1/2 + x - x^2, x^2 / 2.
TEST(BsplineBasisTable, UniformQuadraticValues) {
  const std::vector<float> t = {0, 1, 2, 3, 4, 5, 6};
  std::vector<double> row(5);
  bspline_basis_row(2, 3, 2.25f, t.data(), row.data());
  EXPECT_DOUBLE_EQ(row[0], 0.5 * 0.75 * 0.75);
  EXPECT_DOUBLE_EQ(row[1], 0.5 + 0.25 - 0.0625);
  EXPECT_DOUBLE_EQ(row[2], 0.5 * 0.0625);
}

struct UnityCase {
  const char* name;
  int type;
  bool double_knot;
};

// Orders up to the point limit: the k values over the span of u sum to 1
// and none is negative, anywhere in the domain.
TEST(BsplineBasisTable, PartitionOfUnityUpToOrderFifty) {
  const int N = 50;
  const std::vector<UnityCase> cases = {
      {"clamped", KNOT_CLAMPED_UNIFORM, false},
      {"unclamped", KNOT_UNCLAMPED_UNIFORM, false},
      {"clamped, double knot", KNOT_CLAMPED_UNIFORM, true},
  };
  for (const auto& c : cases) {
    for (int k = 2; k <= N; ++k) {
      SCOPED_TRACE(testing::Message() << c.name << ", k = " << k);
      auto t = uniform_knots(c.type, k, N);
      if (c.double_knot && k + 1 < N) t[k] = t[k + 1];
      set_knots(t);
      std::vector<double> row(2 * k - 1);
      const float a = t[k - 1], b = t[N];
      for (int j = 0; j <= 40; ++j) {
        const float u = j == 40 ? b : a + (b - a) * static_cast<float>(j) / 40.0f;
        const int s = find_knot_span(u);
        ASSERT_GE(s, k - 1);
        ASSERT_LE(s, N - 1);
        bspline_basis_row(s, k, u, t.data(), row.data());
        double sum = 0.0;
        for (int q = 0; q < k; ++q) {
          EXPECT_GE(row[q], 0.0) << "u = " << u << " q = " << q;
          sum += row[q];
        }
        EXPECT_NEAR(sum, 1.0, 1e-12) << "u = " << u;
      }
    }
  }
}

}  // namespace
