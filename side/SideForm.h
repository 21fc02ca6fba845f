#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "side/SideControl.h"
#include "side/SideFrame.h"

namespace pomarelle {

// What a side window's host sees of its form: the drawn frame, which takes
// the window's own events, and the controls to lay over it, whose events come
// back by the control's name.
class TSideForm : public IFrameButtons {
public:
    ~TSideForm() override;
    TSideForm(const TSideForm&) = delete;
    TSideForm& operator=(const TSideForm&) = delete;

    TSideFrame& Frame() { return *frame_; }
    const TSideFrame& Frame() const { return *frame_; }
    const std::vector<TSideControl>& Controls() const { return controls_; }
    // None for a name the form does not have.
    const TSideControl* Control(std::string_view name) const;

    // A push button or link was clicked.
    virtual void Click(std::string_view name) = 0;
    // A check box was ticked or cleared.
    void SetChecked(std::string_view name, bool checked);
    // The pointer entered or left a control; the host then re-reads its looks.
    virtual void PointerEnter(std::string_view /*name*/) {}
    virtual void PointerLeave(std::string_view /*name*/) {}

    // IFrameButtons: the keys click the buttons marked for them.
    void ClickDefault() override;
    void ClickCancel() override;

protected:
    TSideForm() = default;
    void AddControl(TSideControl control) { controls_.push_back(std::move(control)); }
    TSideControl* MutableControl(std::string_view name);
    // Made last, by the form, once it knows its window's size.
    void MakeFrame(std::unique_ptr<TSideFrame> frame) { frame_ = std::move(frame); }

private:
    std::vector<TSideControl> controls_;
    std::unique_ptr<TSideFrame> frame_;
};

} // namespace pomarelle
