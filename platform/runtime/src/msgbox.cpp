/*
 * Routes message boxes and beeps through a replaceable service kept in a slot, with a headless
 * default. MsgBox and Beep each take the active service and hold their own reference to it for the
 * call. The headless service answers with the first button of the requested set. The scripted one
 * records every request and answers from its queued answers first, then its answerer callback,
 * then that same first button. Beep counts every call in process state before the service is
 * asked, so BeepCount also counts beeps that a service keeps silent.
 */
#include "rt/msgbox.h"

#include "serviceslot.h"

namespace rt {

namespace {

using Slot = detail::HeadlessServiceSlot<MessageBoxService, HeadlessMessageBoxService>;

struct Beeps {
  int64_t count = 0;
};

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
  // A button set outside the cases above is answered as OK only.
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

MessageBoxService& MessageBoxes() { return *Slot::Get().Current(); }
void InstallMessageBoxes(std::shared_ptr<MessageBoxService> service) { Slot::Get().Install(std::move(service)); }
void SetDefaultMessageBoxes(std::shared_ptr<MessageBoxService> service) { Slot::Get().SetDefault(std::move(service)); }

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  // Held for the whole call: a box's answer may install another service.
  std::shared_ptr<MessageBoxService> held = Slot::Get().Active();
  return held->Show(MessageBoxRequest{title, text, icon, buttons});
}

void Beep() {
  ++ProcessState<Beeps>().count;
  std::shared_ptr<MessageBoxService> held = Slot::Get().Active();
  held->Beep();
}

int64_t BeepCount() { return ProcessState<Beeps>().count; }

}  // namespace rt
