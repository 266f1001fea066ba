// The CADL writers of a captured image: the display frame's capture pass
// hands them its GL_3D_COLOR feedback buffer.
#pragma once

// Colour values per vertex in a GL_3D_COLOR feedback buffer.
constexpr int CADL_RGBA_COLOR_VALUES = 4;   // r, g, b, a
constexpr int CADL_INDEX_COLOR_VALUES = 1;  // one colour index

// Writes `file_name` as a CADL command file: the fixed header, one group of
// records per captured primitive, the fixed trailer. `value_count` is what
// glRenderMode(GL_RENDER) returned (-1 after an overflow: header and
// trailer only); nothing at or beyond it is read. Window x, y and depth are
// multiplied by the three scale factors. The file is replaced as
// files/text_file.h describes, so a refused or failed export leaves the old
// file as it was and prints one line on standard error.
// The colour mode of the buffer's vertices is asked of the current GL
// context, in which the capture was made.
void write_cadl_file(const float* buffer, int value_count, const char* file_name,
                     float scale_x, float scale_y, float scale_z);

// The writer of the early editions: the same file, but a polyline takes the
// colour of its first vertex, its closing "}" stands on its last point's
// line, and every pass-through token closes the open polyline (-1.0 also
// makes the next line token start a new one).
void write_cadl_file_early(const float* buffer, int value_count, const char* file_name,
                           float scale_x, float scale_y, float scale_z);

// Both writers for a buffer whose vertices carry `color_values` colour
// values (CADL_RGBA_COLOR_VALUES or CADL_INDEX_COLOR_VALUES), with no GL
// context needed.
void write_cadl_file_colors(const float* buffer, int value_count, const char* file_name,
                            float scale_x, float scale_y, float scale_z, int color_values);
void write_cadl_file_early_colors(const float* buffer, int value_count, const char* file_name,
                                  float scale_x, float scale_y, float scale_z,
                                  int color_values);
