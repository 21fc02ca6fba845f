#pragma once

#include <string>

#include "platform/Desktop.h"

namespace pomarelle {

// Addresses open in a new tab; the help pages ship beside the page.
class WebDesktop : public IDesktop {
public:
    void OpenAddress(const std::string& address) override;
    bool OpenDocument(const std::string& path) override;
};

} // namespace pomarelle
