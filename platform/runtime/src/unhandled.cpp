/*
 * Turns the exception being handled into an UnhandledError and hands it to the service in a
 * process-wide slot, which starts with one that shows a message box.
 */
#include "rt/unhandled.h"

#include <exception>
#include <new>

#include "rt/error.h"
#include "rt/msgbox.h"
#include "serviceslot.h"

namespace rt {

namespace {
using Slot = detail::HeadlessServiceSlot<UnhandledErrorService, ErrorBoxService>;
// The number given to any exception that is neither a RuntimeError nor std::bad_alloc.
constexpr int32_t kInternalError = 51;
}  // namespace

std::string UnhandledError::Text() const {
  return "Run-time error " + std::to_string(number) + "\n\n" + description;
}

UnhandledError CurrentError(std::string title) {
  UnhandledError e;
  e.title = std::move(title);
  try {
    // Rethrowing sorts the current exception by type, so this must run inside a catch handler;
    // with none active, the rethrow calls std::terminate.
    throw;
  } catch (const RuntimeError& r) {
    e.number = r.Number();
    e.source = r.Source();
    e.description = r.Description();
  } catch (const std::bad_alloc&) {
    e.number = err::OutOfMemory;
    e.description = StandardErrorText(err::OutOfMemory);
  } catch (const std::exception& x) {
    e.number = kInternalError;
    e.description = StandardErrorText(kInternalError);
    // A non-empty what() is appended, as in "description: detail".
    if (*x.what()) e.description += std::string(": ") + x.what();
  } catch (...) {
    e.number = kInternalError;
    e.description = StandardErrorText(kInternalError);
  }
  return e;
}

void ErrorBoxService::Report(const UnhandledError& error) {
  MsgBox(error.Text(), MsgButtons::OKOnly, MsgIcon::Critical, error.title);
}

std::vector<UnhandledError> RecordingUnhandledErrors::Take() {
  std::vector<UnhandledError> taken;
  taken.swap(errors_);
  return taken;
}

UnhandledErrorService& UnhandledErrors() { return *Slot::Get().Active(); }
void InstallUnhandledErrors(std::shared_ptr<UnhandledErrorService> service) {
  Slot::Get().Install(std::move(service));
}
void SetDefaultUnhandledErrors(std::shared_ptr<UnhandledErrorService> service) {
  Slot::Get().SetDefault(std::move(service));
}

void ReportUnhandledError(const UnhandledError& error) noexcept {
  try {
    // The held copy keeps the service alive while it reports; a throwing report is swallowed, so
    // the function keeps its noexcept.
    std::shared_ptr<UnhandledErrorService> held = Slot::Get().Active();
    held->Report(error);
  } catch (...) {
    // Nothing is left to report a failing report to.
  }
}

}  // namespace rt
