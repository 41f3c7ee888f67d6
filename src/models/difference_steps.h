#pragma once
// Steps of the numeric slopes and curvatures, shared by the functions of one and of several
// variables.

namespace meltora {

inline constexpr double kSlopeStep = 1e-8;
inline constexpr double kCurvatureStep = 1e-4;

}  // namespace meltora
