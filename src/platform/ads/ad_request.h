#pragma once

// An advert load request. The game asks for adverts without keywords, targeting or test
// devices, so a request is built from an empty builder: AdRequestBuilder().build().

namespace fb {

class AdRequest {
 private:
  friend class AdRequestBuilder;
  AdRequest() = default;
};

class AdRequestBuilder {
 public:
  AdRequest build() const { return AdRequest{}; }
};

}  // namespace fb
