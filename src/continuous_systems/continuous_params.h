#pragma once
// The parameter set of the continuous systems. It lives as long as the program
// (not as long as the window), so a closed and reopened window shows the values
// the student left. Every value is stored in single precision.

namespace orvel {

struct ContinuousParameters {
  // Mode 1, hydraulic tank.
  float y0 = 0.0f;  // initial level [m]
  float S = 0.3f;   // bottom area
  float R = 5.0f;   // hydraulic resistance
  float q1 = 0.2f;  // inflow
  // Mode 2, thermal system.
  float m = 0.2f;        // water mass [kg]
  float Theta0 = 20.0f;  // initial water temperature = surroundings [°C]
  float P = 600.0f;      // cooker power [W]
  float k = 10.0f;       // heat transfer coefficient [W/°C]
  // Mode 3, first-order mechanical system.
  float D1 = 2.0f;  // spring constant [N/m]
  float B1 = 2.0f;  // damping [Ns/m]
  // Mode 4, second-order mechanical system.
  float D2 = 0.3f;  // spring constant [N/m]
  float B2 = 0.2f;  // damping [Ns/m]
  float m2 = 0.1f;  // mass [kg]
};

// The one parameter set of the program, kept for as long as it runs.
inline ContinuousParameters& SystemParameters() {
  static ContinuousParameters parameters;
  return parameters;
}

}  // namespace orvel
