/*
 * Queues messages until Forward() supplies a port, then passes them straight through.
 */
#include "play/DeferredMessages.h"

namespace pomarelle {

void TDeferredMessages::ShowMessage(const std::string& text, const std::string& caption,
                                    MessageIcon icon) {
    if (target_ != nullptr) {
        target_->ShowMessage(text, caption, icon);
    } else {
        held_.push_back(Held{text, caption, icon});
    }
}

void TDeferredMessages::Forward(IMessages& target) {
    target_ = &target;
    // The list is emptied before anything is shown, so a message is not repeated by a later
    // Forward() and the loop runs over a list nobody else can change.
    std::vector<Held> held;
    held.swap(held_);
    for (const Held& message : held) {
        target.ShowMessage(message.Text, message.Caption, message.Icon);
    }
}

} // namespace pomarelle
