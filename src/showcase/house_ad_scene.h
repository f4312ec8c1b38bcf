#pragma once
// A development scene for the house advert: "HouseAd" plays it through the real advert manager
// as soon as it is loaded, with the next campaign in turn; "HouseAd:<campaign>" (e.g.
// "HouseAd:verenne") shows that campaign's poster. A button plays it again and a line reports
// what the manager said (opened, rewarded, closed). With --no-ads it shows the failure toast.
//
//   kestrowan --scene HouseAd:carrow --screenshot ad.png --after 2
#include "content/content_catalog.h"

namespace kw {

void RegisterHouseAdScenes(ContentCatalog& content);

}  // namespace kw
