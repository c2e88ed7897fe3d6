/*
 * Runs the shared typed tests for the parameters file and the small draws against this library's
 * own instantiations and its irvolant random slot.
 */
#include "irvolant/MathRoutineLeftovers.h"
#include "irvolant/SM_Ini.h"
#include "shared_code_tests.h"

namespace {

struct IrvolantCase {
  using Ini = irvolant::SM_Ini;
  using Leftovers = irvolant::MathRoutineLeftovers;
  static constexpr const char* kRandomSlot = "irvolant";
};

}  // namespace

namespace machines::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Irvolant, SharedMachineCode, IrvolantCase);
}  // namespace machines::testing
