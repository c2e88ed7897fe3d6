#include "rt/msgbox.h"

#include "rt/state.h"

namespace rt {

namespace {

struct State {
  std::shared_ptr<MessageBoxService> fallback = std::make_shared<HeadlessMessageBoxService>();
  std::shared_ptr<MessageBoxService> installed;
  int64_t beeps = 0;
};

State& Current() {
  static State* s = [] {
    auto* st = new State();
    RegisterProcessReset([st] {
      st->installed.reset();
      st->beeps = 0;
    });
    return st;
  }();
  return *s;
}

// Held for the whole call: a box's answer may install another service.
std::shared_ptr<MessageBoxService> Active() {
  State& s = Current();
  return s.installed ? s.installed : s.fallback;
}

}  // namespace

std::vector<MsgResult> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OKOnly: return {MsgResult::OK};
    case MsgButtons::OKCancel: return {MsgResult::OK, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
  }
  return {MsgResult::OK};
}

MsgResult HeadlessMessageBoxService::Show(const MessageBoxRequest& request) {
  return ButtonsOf(request.buttons).front();
}

MsgResult ScriptedMessageBoxService::Show(const MessageBoxRequest& request) {
  shown_.push_back(request);
  if (!answers_.empty()) {
    MsgResult r = answers_.front();
    answers_.pop_front();
    return r;
  }
  if (answerer_) return answerer_(request);
  return ButtonsOf(request.buttons).front();
}

MessageBoxService& MessageBoxes() {
  State& s = Current();
  return s.installed ? *s.installed : *s.fallback;
}

void InstallMessageBoxes(std::shared_ptr<MessageBoxService> service) { Current().installed = std::move(service); }

void SetDefaultMessageBoxes(std::shared_ptr<MessageBoxService> service) {
  Current().fallback = service ? std::move(service) : std::make_shared<HeadlessMessageBoxService>();
}

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  std::shared_ptr<MessageBoxService> held = Active();
  return held->Show(MessageBoxRequest{title, text, icon, buttons});
}

void Beep() {
  ++Current().beeps;
  std::shared_ptr<MessageBoxService> held = Active();
  held->Beep();
}

int64_t BeepCount() { return Current().beeps; }

}  // namespace rt
