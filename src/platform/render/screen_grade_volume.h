#pragma once
// The scene's global volume: holds the one active screen grade (a stand-in for a
// post-processing profile). Setting another profile replaces it; clearing leaves the picture
// as painted.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/screen_grade.h"

namespace kw {

class ScreenGradeVolume final : public Component {
 public:
  const std::shared_ptr<const ScreenGrade>& Profile() const { return _profile; }
  void SetProfile(std::shared_ptr<const ScreenGrade> profile) { _profile = std::move(profile); }
  void ClearProfile() { _profile.reset(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const ScreenGrade> _profile;
};

}  // namespace kw
