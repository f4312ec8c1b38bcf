#pragma once
// The desktop's review prompt: the game's own dialog asking for a rating, over every screen.
// "Rate Kestrowan" opens the game's page in the browser (web links only, as every link of the
// game); when no browser takes it, the dialog names the address instead and stays open. "Not
// now" closes it. It takes every touch while it is up.
//
// ReviewDialogService is the review service built on it: a request is answered at the next
// update with a prepared prompt, and launching shows the dialog until the player closes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/review/review_service.h"

namespace kw {

namespace ui {
class Text;
}

class ReviewDialog : public Component {
 public:
  static constexpr int SortingOrder = 300;
  static constexpr const char* Title = "Enjoying Kestrowan?";
  static constexpr const char* Body =
      "You have held the line for five battles. If the war in the trenches has gripped you, a rating on "
      "the game's page helps new recruits find it.";

  // A hidden dialog on a canvas of its own that survives scene loads.
  static ReviewDialog& Create();
  // The dialog that is up now, if any.
  static ReviewDialog* Open();

  void Show();
  bool IsShowing() const;
  // Where the rate button leads.
  void SetLink(std::string link) { _link = std::move(link); }

  void OnClickRate();
  void OnClickNotNow();

  // Closed by either button since it was last shown.
  bool Closed() const { return _closed; }

 private:
  void Close();

  std::string _link;
  bool _closed = false;
  ui::Text* _caption = nullptr;
};

class ReviewDialogService final : public ReviewService {
 public:
  ~ReviewDialogService() override;

  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(ReviewInfo info, std::function<void()> done) override;
  void Update(float realSeconds) override;

  ReviewDialog* Dialog() const { return _dialog.Get(); }

 private:
  uint64_t _lastToken = 0;
  std::vector<std::function<void()>> _pending;  // raised at the next Update
  std::function<void()> _launchDone;
  Ref<ReviewDialog> _dialog;
};

}  // namespace kw
