#pragma once
// Errors that nothing of the program handles. An event handler that lets an error escape
// does not end the program: the forms layer catches it where it dispatches the event and
// hands it here. The process default shows the run time's box ("Run-time error N" and the
// error's text) through rt::MsgBox and the program goes on; the test mains put a
// RecordingUnhandledErrors in its place, and a test fails on an error it did not take.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

struct UnhandledError {
  int32_t number = 0;
  std::string source;
  std::string description;
  // The caption of the window the error arose in (the program's title).
  std::string title;

  // "Run-time error N", a blank line and the description: the box's text.
  std::string Text() const;
  bool operator==(const UnhandledError&) const = default;
};

// The error being handled, as the run time reports it; call only inside a catch block.
// A numbered error keeps its number, source and description; running out of memory is
// error 7; any other exception is error 51 ("Internal error"), with its own text where it
// has one.
UnhandledError CurrentError(std::string title);

class UnhandledErrorService {
 public:
  virtual ~UnhandledErrorService() = default;
  virtual void Report(const UnhandledError& error) = 0;
};

// Shows the error in a box with the OK button and the stop icon, titled with the
// window's caption, and returns when it is closed.
class ErrorBoxService : public UnhandledErrorService {
 public:
  void Report(const UnhandledError& error) override;
};

// For tests: keeps every error reported until a test takes them.
class RecordingUnhandledErrors : public UnhandledErrorService {
 public:
  void Report(const UnhandledError& error) override { errors_.push_back(error); }
  const std::vector<UnhandledError>& Errors() const { return errors_; }
  // The errors reported so far, which are no longer kept.
  std::vector<UnhandledError> Take();

 private:
  std::vector<UnhandledError> errors_;
};

// The service every unhandled error goes to: the installed one, else the process default.
UnhandledErrorService& UnhandledErrors();
// Installs a service until the process reset; nullptr goes back to the default.
void InstallUnhandledErrors(std::shared_ptr<UnhandledErrorService> service);
// The process default (an ErrorBoxService until a test main sets its own); the reset keeps it.
void SetDefaultUnhandledErrors(std::shared_ptr<UnhandledErrorService> service);

// Hands the error to the service. It never throws: an error raised while reporting is dropped,
// as there is nowhere left to report it.
void ReportUnhandledError(const UnhandledError& error) noexcept;

}  // namespace rt
