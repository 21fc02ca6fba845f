/*
 * Finds a side window's controls by name and turns check box changes and the Enter and Escape keys
 * into updates or clicks on them. The first match in the order of adding wins, and a name or mark
 * that no control has leaves everything as it was.
 */
#include "side/SideForm.h"

#include <algorithm>
#include <utility>

namespace pomarelle {

TSideForm::~TSideForm() = default;

const TSideControl* TSideForm::Control(std::string_view name) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [name](const TSideControl& c) { return c.Name == name; });
    return it == controls_.end() ? nullptr : &*it;
}

TSideControl* TSideForm::MutableControl(std::string_view name) {
    // Casting const away is allowed because this method is not const, so the controls are not
    // either.
    return const_cast<TSideControl*>(std::as_const(*this).Control(name));
}

void TSideForm::SetChecked(std::string_view name, bool checked) {
    if (TSideControl* control = MutableControl(name);
        control != nullptr && control->Kind == TControlKind::CheckBox) {
        control->Checked = checked;
    }
}

void TSideForm::ClickDefault() {
    for (const TSideControl& control : controls_) {
        if (control.Default) {
            Click(control.Name);
            return;
        }
    }
}

void TSideForm::ClickCancel() {
    for (const TSideControl& control : controls_) {
        if (control.Cancel) {
            Click(control.Name);
            return;
        }
    }
}

} // namespace pomarelle
