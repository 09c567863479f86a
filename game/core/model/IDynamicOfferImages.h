/// The pictures that the server's dynamic offers name: the root object downloads those that the cache lacks, and the
/// player data's managers tell it of the offers that an answer brings.
#pragma once

#include <vector>

namespace ServerData {
struct CPlayerDataDynamicOffersSetDto;
}

namespace Brinmoor {

class IDynamicOfferImages {
public:
    /// Asks for the picture of every offer that names one; with `clearEverythingElse` the cache keeps only those.
    /// Null sets ask for nothing.
    virtual void HandleImagesForDynamicOffers(const std::vector<ServerData::CPlayerDataDynamicOffersSetDto>* sets,
                                              bool clearEverythingElse) = 0;

protected:
    ~IDynamicOfferImages() = default;
};

}  // namespace Brinmoor
