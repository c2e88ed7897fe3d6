#pragma once
// Modal message boxes and the beep. Libraries ask through MsgBox() and Beep(); the
// installed service shows the box. With no service of a program's installed the run time
// stays headless: a box answers its first (default) button and a beep is only counted.
// Tests install a ScriptedMessageBoxService, which answers from a script and records
// what would have been shown.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Button sets and icons as the platform numbers them; a box's style number is the sum of
// its button set and its icon.
enum class MsgButtons : int32_t {
  OKOnly = 0,
  OKCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5,
};

enum class MsgIcon : int32_t {
  None = 0,
  Critical = 16,
  Question = 32,
  Exclamation = 48,
  Information = 64,
};

// The button that closed a box, as the platform codes it.
enum class MsgResult : int16_t {
  OK = 1,
  Cancel = 2,
  Abort = 3,
  Retry = 4,
  Ignore = 5,
  Yes = 6,
  No = 7,
};

struct MessageBoxRequest {
  std::string title;
  std::string text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OKOnly;

  int32_t Style() const { return static_cast<int32_t>(buttons) + static_cast<int32_t>(icon); }
  bool operator==(const MessageBoxRequest&) const = default;
};

// The buttons a box of this set shows, left to right.
std::vector<MsgResult> ButtonsOf(MsgButtons buttons);

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the box modally and returns when it is closed, with the button that closed it.
  virtual MsgResult Show(const MessageBoxRequest& request) = 0;
  // Sounds the beep (the call is counted before it gets here).
  virtual void Beep() {}
};

// Shows nothing: every box answers its first button, as Enter would.
class HeadlessMessageBoxService : public MessageBoxService {
 public:
  MsgResult Show(const MessageBoxRequest& request) override;
};

// For tests: records every box and answers from a queue of results, or from a function
// when one is set. A box that finds neither answers its first button.
class ScriptedMessageBoxService : public MessageBoxService {
 public:
  MsgResult Show(const MessageBoxRequest& request) override;

  void Answer(MsgResult result) { answers_.push_back(result); }
  void AnswerWith(std::function<MsgResult(const MessageBoxRequest&)> f) { answerer_ = std::move(f); }
  const std::vector<MessageBoxRequest>& Shown() const { return shown_; }

 private:
  std::deque<MsgResult> answers_;
  std::function<MsgResult(const MessageBoxRequest&)> answerer_;
  std::vector<MessageBoxRequest> shown_;
};

// The service every box goes through: the installed one, else the process default.
MessageBoxService& MessageBoxes();
// Installs a service until the process reset; nullptr goes back to the default.
void InstallMessageBoxes(std::shared_ptr<MessageBoxService> service);
// The process default (headless until a program sets its own); the reset keeps it.
void SetDefaultMessageBoxes(std::shared_ptr<MessageBoxService> service);

// Shows a box through the service.
MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title);

// The system beep. Every call is counted (the count restarts with the process reset),
// so a test can see that a beep came and in what order.
void Beep();
int64_t BeepCount();

}  // namespace rt
