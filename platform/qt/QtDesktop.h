#pragma once

#include "platform/Desktop.h"

namespace pomarelle {

// Addresses and documents go to the desktop's default handlers.
class QtDesktop : public IDesktop {
public:
    void OpenAddress(const std::string& address) override;
    bool OpenDocument(const std::string& path) override;
};

} // namespace pomarelle
