/*
 * A new K is stored between two energy readings, and the data that depends on it is then
 * refreshed; a new damping rate is only stored. The ladder lookup changes no state.
 */
#include "model/LiveChanges.h"

#include <cmath>

#include "model/Derivation.h"
#include "model/EnergyBalance.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "model/OwnFrequencies.h"
#include "model/Validation.h"
#include "model/Verlet.h"

// A change toward a softer spring or less damping only makes the step easier,
// so only a rise is checked.
std::string ChangeSpringConstant(StringState& s, Real k) {
  const std::string refusal = SpringRefusal(s, k);
  // A NaN compares false here, so it cannot pass a refusal as a decrease.
  if (!refusal.empty() && !(k < s.springConstant)) return refusal;
  const Real before = StringEnergy(s);
  s.springConstant = k;
  DeriveString(s);
  ForgetStoredForces(s);
  UpdateOwnModes(s, s.springConstant, s.farEnd);
  // If the energy rises from 2 J to 3 J, work grows by 1 J and the residual stays put.
  s.energyBalance.work += StringEnergy(s) - before;
  return "";
}

std::string ChangeDamping(StringState& s, Real gamma) {
  const std::string refusal = DampingRefusal(s, gamma);
  if (!refusal.empty() && !(gamma < s.dampingRate)) return refusal;
  s.dampingRate = gamma;
  return "";
}

namespace {

constexpr Real dampingLadder[] = {0, 0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10};
constexpr int ladderLength = sizeof dampingLadder / sizeof dampingLadder[0];

}  // namespace

Real NextDampingRate(Real gamma, bool up) {
  if (up) {
    // The relative margin skips a rung that gamma equals up to rounding: 0.05 gives 0.1, 0.03
    // gives 0.05.
    for (Real rung : dampingLadder)
      if (rung > gamma * (1 + 1e-9)) return rung;
    return dampingLadder[ladderLength - 1];
  }
  for (int i = ladderLength - 1; i >= 0; --i)
    if (dampingLadder[i] < gamma * (1 - 1e-9)) return dampingLadder[i];
  return 0;
}
