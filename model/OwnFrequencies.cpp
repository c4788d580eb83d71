#include "model/OwnFrequencies.h"

// Only Eigen's MPL2-licensed parts.
#define EIGEN_MPL2_ONLY
#include <Eigen/Eigenvalues>
#include <cmath>
#include <new>
#include <numbers>
#include "model/Guards.h"


namespace {

// Dynamic sizes bounded by the largest string: Eigen keeps such matrices and
// vectors in fixed storage, so solving allocates nothing.
using ModeMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, maxModes, maxModes>;
using ModeVector = Eigen::Matrix<double, Eigen::Dynamic, 1, Eigen::ColMajor, maxModes, 1>;
using ModeSolver = Eigen::SelfAdjointEigenSolver<ModeMatrix>;

static_assert(sizeof(ModeSolver) <= sizeof(ModeSolverRoom::bytes) && alignof(ModeSolver) <= alignof(ModeSolverRoom),
              "the state's room holds the mode solver");

// The solver's tables live in the state's room (20 KB kept off the stack):
// made there for one solution and gone with it.
class SolverInRoom {
 public:
  explicit SolverInRoom(ModeSolverRoom& room) : solver_(*new (room.bytes) ModeSolver()) {}
  ~SolverInRoom() { solver_.~ModeSolver(); }
  SolverInRoom(const SolverInRoom&) = delete;
  SolverInRoom& operator=(const SolverInRoom&) = delete;
  ModeSolver& operator*() { return solver_; }

 private:
  ModeSolver& solver_;
};

// The tridiagonal matrix of the moving points: its diagonal and the entries
// next to it.
struct Tridiagonal {
  ModeVector diagonal, subDiagonal;
};

// Copied from a table kept empty, so no 20 KB temporary lands on the stack.
const OwnModeTable emptyTable;

void ClearTable(StringState& s) {
  s.ownModes = emptyTable;
}

// The symmetric tridiagonal matrix A = M^-1/2 K M^-1/2 of the moving points
// 2..N (row j is point j + 2). Spring i joins points i and i + 1, so
// K_ii = 2 k and K_i,i+1 = -k, with the held driven end taking the place of
// point 1. A fixed far end is held as well: point N keeps K_NN = 2 k. A free
// end's ring is massless, so no net force may act on it and it stays level with
// point N: spring N is never stretched across the string and pulls nothing
// sideways, and point N feels spring N - 1 alone, K_NN = k.
void FillTridiagonal(const StringState& s, Tridiagonal& matrix, int16_t n, Real k, int16_t end) {
  int16_t count = static_cast<int16_t>(n - 1);
  ModeVector& diagonal = matrix.diagonal;
  ModeVector& subDiagonal = matrix.subDiagonal;
  diagonal.resize(count);
  subDiagonal.resize(count > 1 ? count - 1 : 0);
  for (int16_t j = 0; j < count; ++j) {
    int16_t i = static_cast<int16_t>(j + 2);
    Real stiff = (i == n && end == freeEnd) ? k : 2 * k;
    diagonal[j] = stiff / s.ownModes.mass[i];
    if (j + 1 < count) subDiagonal[j] = -k / std::sqrt(s.ownModes.mass[i] * s.ownModes.mass[i + 1]);
  }
}

void StoreFrequencies(StringState& s, const ModeSolver& solver, int16_t count) {
  for (int16_t col = 0; col < count; ++col) {
    int16_t mode = static_cast<int16_t>(col + 1);
    Real lambda = solver.eigenvalues()[col];
    s.ownModes.omega[mode] = std::sqrt(lambda > 0 ? lambda : 0);
    s.ownModes.frequency[mode] = s.ownModes.omega[mode] / (2 * std::numbers::pi);
  }
}

// Eigenvector u of A back to a displacement v = M^-1/2 u: since u^T u = 1,
// v^T M v = 1. The sign makes point 2 move up (an eigenvector of an unreduced
// tridiagonal matrix never vanishes in its first entry).
void StoreShapes(StringState& s, const ModeSolver& solver, int16_t count) {
  const ModeMatrix& vectors = solver.eigenvectors();
  for (int16_t col = 0; col < count; ++col) {
    int16_t mode = static_cast<int16_t>(col + 1);
    Real sign = vectors(0, col) < 0 ? -1 : 1;
    for (int16_t j = 0; j < count; ++j) {
      int16_t i = static_cast<int16_t>(j + 2);
      s.ownModes.shape[mode][i] = sign * vectors(j, col) / std::sqrt(s.ownModes.mass[i]);
    }
  }
}

// The eigenproblem K v = omega^2 M v becomes the symmetric A u = omega^2 u with
// u = M^1/2 v; A is tridiagonal, so Eigen's implicit QR on the tridiagonal form
// gives the eigenvalues ascending and, when asked, an orthonormal set of
// eigenvectors (the rotations accumulated, which doubles the cost).
void Solve(StringState& s, Real k, int16_t end, bool withShapes) {
  ClearTable(s);
  int16_t n = ActiveMassCount(s);
  int16_t count = static_cast<int16_t>(n - 1);
  if (count < 1 || !PositiveFinite(k)) return;
  for (int16_t i = 2; i <= n; ++i) {
    if (!PositiveFinite(s.masses[i])) {
      ClearTable(s);
      return;
    }
    s.ownModes.mass[i] = s.masses[i];
  }
  s.ownModes.end = ModeBasisEnd(end);
  s.ownModes.springConstant = k;
  Tridiagonal matrix;
  FillTridiagonal(s, matrix, n, k, s.ownModes.end);
  SolverInRoom room(s.modeSolver);
  ModeSolver& solver = *room;
  ModeSolver::SubDiagonalType solverSubDiagonal = matrix.subDiagonal;
  solver.computeFromTridiagonal(matrix.diagonal, solverSubDiagonal,
                                withShapes ? Eigen::ComputeEigenvectors : Eigen::EigenvaluesOnly);
  if (solver.info() != Eigen::Success) {
    ClearTable(s);
    return;
  }
  StoreFrequencies(s, solver, count);
  if (withShapes) StoreShapes(s, solver, count);
  s.ownModes.hasShapes = withShapes;
  s.ownModes.count = count;
}

}  // namespace

int16_t ModeBasisEnd(int16_t farEndKind) {
  return farEndKind == freeEnd ? freeEnd : fixedEnd;
}

void ComputeOwnModes(StringState& s, Real k, int16_t end) { Solve(s, k, end, true); }

void ComputeOwnFrequencies(StringState& s, Real k, int16_t end) { Solve(s, k, end, false); }

bool OwnModesCurrent(StringState& s, Real k, int16_t end) {
  int16_t n = ActiveMassCount(s);
  if (s.ownModes.count != n - 1 || s.ownModes.count < 1) return false;
  if (s.ownModes.end != ModeBasisEnd(end) || s.ownModes.springConstant != k) return false;
  for (int16_t i = 2; i <= n; ++i)
    if (s.ownModes.mass[i] != s.masses[i]) return false;
  return true;
}

void UpdateOwnFrequencies(StringState& s, Real k, int16_t end) {
  if (!OwnModesCurrent(s, k, end)) ComputeOwnFrequencies(s, k, end);
}

void UpdateOwnModes(StringState& s, Real k, int16_t end) {
  if (!OwnModesCurrent(s, k, end) || !s.ownModes.hasShapes) ComputeOwnModes(s, k, end);
}
