#pragma once
// Where the terms of service and the privacy policy are read: from the first prompt and from
// the settings.

namespace kw {

inline constexpr const char* TermsOfServiceLink = "https://kestrowan.example/terms";
inline constexpr const char* PrivacyPolicyLink = "https://kestrowan.example/privacy";

}  // namespace kw
