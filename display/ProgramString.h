/*
 * Gives the display code short names for one shared string state. The names are references bound
 * to that state's fields, so writing one changes the state itself, with no copy to bring up to
 * date. Each function here overloads a model function of the same name, puts the shared state or
 * its far end in front of the caller's arguments, and hands back the result. Display code can
 * therefore store an option by plain assignment and then call a stage without arguments, and both
 * act on the same data.
 */
#pragma once
// The string the program runs and shows: one StringState, the screens', the
// batch runs' and the read-outs' run, and the names they use for its parts
// and for the model's stages applied to it. The model's stages themselves
// take their state as an argument and never see this one.
#include "model/Damping.h"
#include "model/Derivation.h"
#include "model/Drive.h"
#include "model/DriveResponse.h"
#include "model/EnergyBalance.h"
#include "model/FarEnds.h"
#include "model/Guards.h"
#include "model/Midpoint.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/Pulse.h"
#include "model/RunStart.h"
#include "model/Samples.h"
#include "model/SpringForces.h"
#include "model/Stability.h"
#include "model/Stepping.h"
#include "model/StringPhysics.h"
#include "model/Validation.h"
#include "model/Verlet.h"
#include "model/LiveChanges.h"

// Being inline, this is one object for all the source files that include the header; static
// instead would give each file a string of its own. The references below cannot be bound again, so
// another string has to be assigned into this object.
inline StringState programString;

// A non-const reference binds only to a field of its own type. Changing a field's type in
// StringState therefore stops the build here until the matching line is changed too.
inline int16_t& massCount = programString.massCount;
inline Real& spacing = programString.spacing;
inline Real& leftMass = programString.leftMass;
inline Real& rightMass = programString.rightMass;
inline Real& leftStiffness = programString.leftStiffness;
inline Real& rightStiffness = programString.rightStiffness;
inline Real& leftRestLength = programString.leftRestLength;
inline Real& rightRestLength = programString.rightRestLength;
inline Real& barWidth = programString.barWidth;
inline Real& springConstant = programString.springConstant;
inline Real& dampingRate = programString.dampingRate;
// A parameter of the same name hides such a global: inside FollowedMassRefusal, `masses` is the
// count passed in, not this array.
inline PointArray& masses = programString.masses;
inline PointArray& stiffness = programString.stiffness;
inline PointArray& restLength = programString.restLength;
inline Real& dt = programString.dt;
inline int16_t& solutionMethod = programString.solutionMethod;
inline int16_t& driveKind = programString.driveKind;
inline Real& driveFrequency = programString.driveFrequency;
inline int16_t& driveMode = programString.driveMode;
inline Real& pulseAmplitude = programString.pulseAmplitude;
inline Real& pulseDuration = programString.pulseDuration;
inline bool& pulseEnded = programString.pulseEnded;
// Assigning here checks nothing. The options screen asks AbsorbingEndRefusal before it lets
// StoreOptions write an absorbing end, and another writer needs the same question first.
inline int16_t& farEnd = programString.farEnd;
inline int16_t& delaySteps = programString.delaySteps;
inline Real& crossingTime = programString.crossingTime;
inline int16_t& ringIndex = programString.ringIndex;
inline RealArray& ringX = programString.ringX;
inline RealArray& ringY = programString.ringY;
inline RealArray& ringVX = programString.ringVX;
inline RealArray& ringVY = programString.ringVY;
// The point arrays are read from index 1, the driven end, as DriveMoving does with posY[1] and
// velY[1]. With 50 masses the far end is at index 51.
inline PointArray& posX = programString.posX;
inline PointArray& posY = programString.posY;
inline PointArray& velX = programString.velX;
inline PointArray& velY = programString.velY;
inline PointArray& accX = programString.accX;
inline PointArray& accY = programString.accY;
// 64 bits wide: a copy in an int32_t would overflow after 2147483647 steps.
inline int64_t& stepCount = programString.stepCount;
inline Real& simTime = programString.simTime;
inline int16_t& sampleIndex = programString.sampleIndex;
inline RealArray& sampleAxis = programString.sampleAxis;
inline RealArray& trace1 = programString.trace1;
inline RealArray& trace2 = programString.trace2;
inline int16_t& plotType = programString.plotType;
inline int16_t& atomIndex1 = programString.atomIndex1;
inline int16_t& atomIndex2 = programString.atomIndex2;
inline int16_t& curveType1 = programString.curveType1;
inline int16_t& curveType2 = programString.curveType2;
// StoreOptions narrows this from 32 to 16 bits without a check of its own. The screen's limit of
// 1000 keeps the value whole, where 40000 would turn into -25536.
inline int16_t& displayEvery = programString.displayEvery;
inline Real& graphYMax = programString.graphYMax;
inline Real& graphYMin = programString.graphYMin;
inline EnergyBalanceRecord& energyBalance = programString.energyBalance;
// Modes run from 1 to count, and count can be 0, so frequency[1] is read only after a test. The
// physics page and the mode graph share this table, and each runs its own update before reading
// it.
inline OwnModeTable& ownModes = programString.ownModes;
// Holds the last projection, not the present motion: DrawModeGraphs calls ProjectStringOnModes
// before it fits the range or draws a bar. The kinetic part is drawn as what the total leaves
// above the potential.
inline ModeEnergyTable& modeEnergies = programString.modeEnergies;
inline StringPhysicsRecord& stringPhysics = programString.stringPhysics;
// With auto the type follows the field, so this line needs no change when the field's type does.
inline auto& balanceTraces = programString.balanceTraces;
inline Real& driveOffTime = programString.driveOffTime;
inline Real& sampleTime = programString.sampleTime;
inline DriveRecord& drive = programString.drive;

inline bool FarEndReflects() { return FarEndReflects(programString.farEnd); }
// The state argument is what selects the model's overload. Without it the call would name this
// same function and recurse without end.
inline bool Damped() { return Damped(programString); }
inline Real DampingAcceleration(Real v) { return DampingAcceleration(programString, v); }
inline Real DampingFactor(Real time) { return DampingFactor(programString, time); }
inline void DampVelocities(int16_t n, Real factor) { DampVelocities(programString, n, factor); }
inline void DeriveString() { DeriveString(programString); }
inline Real Pulse(Real a, Real tau, Real t) { return Pulse(programString, a, tau, t); }
inline Real DriveDisplacement(Real t) { return DriveDisplacement(programString, t); }
inline Real StartDrive() { return StartDrive(programString); }
inline Real MoveDrivenEnd(const PointArray& xs, const PointArray& ys, Real t) { return MoveDrivenEnd(programString, xs, ys, t); }
inline Real OwnFrequencyOfMode(int16_t mode) { return OwnFrequencyOfMode(programString, mode); }
inline Real DriveFrequencyInUse() { return DriveFrequencyInUse(programString); }
inline Real SteadySwingFactor() { return SteadySwingFactor(programString); }
inline Real LargestSwingFactor() { return LargestSwingFactor(programString); }
inline Real BalanceResidual() { return BalanceResidual(programString); }
inline void StartEnergyBalance() { StartEnergyBalance(programString); }
inline void AccountEnergyBalance() { AccountEnergyBalance(programString); }
inline void SampleEnergyBalance(int16_t index) { SampleEnergyBalance(programString, index); }
inline void CarryBalanceSamples(int16_t from) { CarryBalanceSamples(programString, from); }
inline void PlaceReflectingEnd(PointArray& xs, PointArray& ys, int16_t n) { PlaceReflectingEnd(programString, xs, ys, n); }
inline void SetFarEnd() { SetFarEnd(programString); }
inline void StartFarEnd() { StartFarEnd(programString); }
// The options screen takes its bound for a followed mass from this result, not from massCount. The
// bound is inclusive: at 50, mass 50 is accepted and 51 refused.
inline int16_t ActiveMassCount() { return ActiveMassCount(programString); }
inline void MidpointStep() { MidpointStep(programString); }
inline void ProjectOnModes(const PointArray& y, const PointArray& yDot) { ProjectOnModes(programString, y, yDot); }
inline void ShapeFromModes(const ModeArray& q, PointArray& y) { ShapeFromModes(programString, q, y); }
// Has to run before the mode axis is laid out, as SetUpModeGraphs does: 50 modes give an axis from
// 0 to 51 with a tick every 5.
inline void UpdateModeBasis() { UpdateModeBasis(programString); }
inline void ProjectStringOnModes() { ProjectStringOnModes(programString); }
inline void SetDefaults() { SetDefaults(programString); }
inline void FillSampleAxis() { FillSampleAxis(programString); }
inline void ResetModelState() { ResetModelState(programString); }
inline void ComputeOwnModes(Real k, int16_t end) { ComputeOwnModes(programString, k, end); }
inline void ComputeOwnFrequencies(Real k, int16_t end) { ComputeOwnFrequencies(programString, k, end); }
inline void UpdateOwnFrequencies(Real k, int16_t end) { UpdateOwnFrequencies(programString, k, end); }
inline void UpdateOwnModes(Real k, int16_t end) { UpdateOwnModes(programString, k, end); }
inline bool OwnModesCurrent(Real k, int16_t end) { return OwnModesCurrent(programString, k, end); }
inline void InitialState() { InitialState(programString); }
inline void RecordSample() { RecordSample(programString); }
inline void StartNewSweep() { StartNewSweep(programString); }
inline Real KineticEnergy(int16_t i) { return KineticEnergy(programString, i); }
inline Real SpringEnergy(int16_t i) { return SpringEnergy(programString, i); }
inline Real StringKineticEnergy() { return StringKineticEnergy(programString); }
inline Real StringPotentialEnergy() { return StringPotentialEnergy(programString); }
inline Real StringEnergy() { return StringEnergy(programString); }
// pullX and pullY are results written into the caller's variables, so they must be variables of
// type Real.
inline void SpringPull(int j, Real xa, Real ya, Real xb, Real yb, Real& pullX, Real& pullY) { SpringPull(programString, j, xa, ya, xb, yb, pullX, pullY); }
// The wrapper copies no array: fx and fy are the caller's own. Passing posX as xs hands over a
// part of the same state that goes in as the first argument.
inline void SpringForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real y1) { SpringForces(programString, xs, ys, fx, fy, y1); }
inline void ComputeForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t) { ComputeForces(programString, xs, ys, fx, fy, t); }
inline void StartStabilityWatch(Real drivenStart) { StartStabilityWatch(programString, drivenStart); }
inline void AccountDrive() { AccountDrive(programString); }
inline Real EnergyBound() { return EnergyBound(programString); }
inline bool MotionUnstable() { return MotionUnstable(programString); }
inline void Step() { Step(programString); }
inline void AdvanceStep() { AdvanceStep(programString); }
// The caller chooses K; the physics page passes springConstant, and must call this before it reads
// stringPhysics.
inline void ComputeStringPhysics(Real k) { ComputeStringPhysics(programString, k); }
// An empty text means accepted. The options screen shows any other text and stores none of its
// fields.
inline std::string AbsorbingEndRefusal() { return AbsorbingEndRefusal(programString); }
inline std::string MidpointDampingRefusal() { return MidpointDampingRefusal(programString); }
inline StringDataVerdict CheckDataEntries(const DataEntryValues& entries) { return CheckDataEntries(programString, entries); }
// All six entries are Real, so two given in the wrong order still compile; only the position tells
// them apart.
inline StringDataVerdict CheckStringData(Real massEntry, Real leftMassEntry, Real rightMassEntry,
                                  Real amplitudeMm, Real durationEntry, Real dtEntry) { return CheckStringData(programString, massEntry, leftMassEntry, rightMassEntry, amplitudeMm, durationEntry, dtEntry); }
inline std::string DriveFrequencyNote() { return DriveFrequencyNote(programString); }
inline void VerletStep() { VerletStep(programString); }
inline void ForgetStoredForces() { ForgetStoredForces(programString); }
inline void AdvanceDrive() { AdvanceDrive(programString); }
inline void ChangeDriveFrequency(Real f, int16_t mode) { ChangeDriveFrequency(programString, f, mode); }
inline void ChangeDriveAmplitude(Real a) { ChangeDriveAmplitude(programString, a); }
inline void SwitchDriveOff(Real at) { SwitchDriveOff(programString, at); }
inline void SwitchDriveOn() { SwitchDriveOn(programString); }
inline bool DriveSwitchedOff() { return DriveSwitchedOff(programString); }
inline void SetHandTarget(Real y) { SetHandTarget(programString, y); }
inline Real HandSpeedLimit() { return HandSpeedLimit(programString); }
// The highest frequency goes as sqrt(K / m), so 10 % more K raises it by about 4.9 %.
// FollowNewOwnFrequencies then renews the mode basis and the frequency axis, but puts back the
// bars' top and tick.
inline std::string ChangeSpringConstant(Real k) { return ChangeSpringConstant(programString, k); }
inline std::string ChangeDamping(Real gamma) { return ChangeDamping(programString, gamma); }
inline int32_t StepsSinceSample() { return StepsSinceSample(programString); }
// The proposed values come in as arguments, so the question can be put while springConstant and
// dampingRate still hold the old ones.
inline std::string StepRefusal(Real k, Real gamma) { return StepRefusal(programString, k, gamma); }
inline std::string SpringRefusal(Real k) { return SpringRefusal(programString, k); }
inline std::string DampingRefusal(Real gamma) { return DampingRefusal(programString, gamma); }
inline std::string FrequencyRefusal(Real f) { return FrequencyRefusal(programString, f); }
