#pragma once

#include <string>

#include "platform/Texts.h"

namespace pomarelle::testing {

// A catalogue of another language for the logic's tests: every text comes
// back marked with the language, "[de] Lemon", and it is the run's
// catalogue for as long as it lives.
class FakeTexts : public ITexts {
public:
    explicit FakeTexts(std::string language) : language_(std::move(language)) { UseTexts(this); }
    ~FakeTexts() override { UseTexts(nullptr); }
    FakeTexts(const FakeTexts&) = delete;
    FakeTexts& operator=(const FakeTexts&) = delete;

    std::string Language() const override { return language_; }
    std::string Translate(const char*, const char* source) const override {
        return "[" + language_ + "] " + source;
    }

private:
    std::string language_;
};

} // namespace pomarelle::testing
