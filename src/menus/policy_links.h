#pragma once
// Where the terms of service and the privacy policy are read (from the first prompt and from
// the settings), and the game's own page, where players rate it (from the review prompt).

namespace kw {

inline constexpr const char* TermsOfServiceLink = "https://kestrowan.example/terms";
inline constexpr const char* PrivacyPolicyLink = "https://kestrowan.example/privacy";
inline constexpr const char* ProjectPageLink = "https://kestrowan.example/";

}  // namespace kw
