#pragma once

#include <atomic>
#include <string>

namespace pomarelle {

// The texts the toy shows, in the language chosen for the run. The logic
// names each text by a context and its English source text; English is the
// source itself, so the English catalogue hands every text back unchanged.
class ITexts {
public:
    virtual ~ITexts() = default;
    // The language's code as the catalogues and sound folders name it:
    // "en", "de", "pt_BR".
    virtual std::string Language() const = 0;
    virtual std::string Translate(const char* context, const char* source) const = 0;
};

// Marks a text kept in a table for the catalogues; it is translated where
// it is shown, through Texts().Translate with the same context.
constexpr const char* TextSource(const char* /*context*/, const char* source) {
    return source;
}

namespace detail {

class EnglishTexts final : public ITexts {
public:
    std::string Language() const override { return "en"; }
    std::string Translate(const char*, const char* source) const override { return source; }
};

inline const EnglishTexts kEnglishTexts;
// Atomic: a start-up worker may ask for a text while the catalogue is set.
inline std::atomic<const ITexts*> runTexts = &kEnglishTexts;

} // namespace detail

// The run's catalogue: English until the program installs its own. One for
// the whole run, as the language is chosen once at start-up.
inline const ITexts& Texts() {
    return *detail::runTexts;
}

// Installs the run's catalogue, which must outlive its use; nullptr brings
// English back.
inline void UseTexts(const ITexts* texts) {
    detail::runTexts = texts ? texts : &detail::kEnglishTexts;
}

// A text written where it is shown, in the run's language.
inline std::string Tr(const char* context, const char* source) {
    return Texts().Translate(context, source);
}

} // namespace pomarelle
