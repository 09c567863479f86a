/// The lookups of the presentation assets: one for each table, from an identifier to its asset.
#pragma once

#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CConfigMessages.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigScene.h"
#include "game/core/resources/CConfigVehicle.h"

namespace Brinmoor {

/// Each of the 28 tables: `MANAGER(class, property, field, key, asset)`, in the order in which they are filled.
#define RESOURCE_TABLES(MANAGER)                                                                                       \
    MANAGER(CAudioResourceManager, AudioClips, audioClips, EAudioSound, CConfigAudioClip)                              \
    MANAGER(CScenesResourceManager, Scenes, scenes, ESceneId, CConfigScene)                                            \
    MANAGER(CCityBuildingsResourceManager, CityBuildings, cityBuildings, ECityBuildingId, CConfigCityBuilding)         \
    MANAGER(CMaterialsResourceManager, Materials, materials, EMaterialId, CConfigMaterial)                             \
    MANAGER(CNameTagBuildingStateResourceManager, NameTagBuildingStates, nameTagBuildingStates, ENameTagBuildingState, \
            CConfigNameTagBuildingState)                                                                               \
    MANAGER(CRegionsResourceManager, Regions, regions, ERegion, CConfigRegion)                                         \
    MANAGER(CVehiclesResourceManager, Vehicles, vehicles, EVehicleId, CConfigVehicle)                                  \
    MANAGER(CRarityResourceManager, Rarity, rarity, ERarity, CConfigRarity)                                            \
    MANAGER(CWorldBuildingResourceManager, WorldBuildings, worldBuildings, EWorldBuildingId, CConfigWorldBuilding)     \
    MANAGER(CCustomerResourceManager, Customers, customers, ECustomer, CConfigCustomer)                                \
    MANAGER(CTransportTypesResourceManager, TransportTypes, transportTypes, ETransportType, CConfigTransportType)      \
    MANAGER(CRoadResourceManager, Roads, roads, ERoadType, CConfigRoad)                                                \
    MANAGER(CDispatchersResourceManager, Dispatchers, dispatchers, EDispatcher, CConfigDispatcher)                     \
    MANAGER(CFactoriesResourceManager, Factories, factories, EFactoryBuildingId, CConfigFactory)                       \
    MANAGER(CChallengesResourceManager, Challenges, challenges, EChallengeId, CConfigChallenge)                        \
    MANAGER(CCrateResourceManager, Crates, crates, ERewardId, CConfigCrate)                                            \
    MANAGER(CTrafficComponentResourceManager, TrafficComponents, trafficComponents, ETrafficComponentType,             \
            CConfigTrafficComponent)                                                                                   \
    MANAGER(CTrafficEnviroResourceManager, TrafficEnviro, trafficEnviro, ETrafficEnviroType, CConfigTrafficEnviro)     \
    MANAGER(CCurrencyResourceManager, Currencies, currencies, ECurrency, CConfigCurrency)                              \
    MANAGER(CSpecialOfferResourceManager, SpecialOffers, specialOffers, EProductId, CConfigSpecialOffer)               \
    MANAGER(CStoryProgressionRequirementResourceManager, StoryProgressionRequirements, storyProgressionRequirements,   \
            EStoryProgressionTaskId, CConfigStoryProgressionTask)                                                      \
    MANAGER(CMessageTypeResourceManager, MessageTypes, messageTypes, EMessageType, CConfigMessageType)                 \
    MANAGER(CCommunityTypeTypeResourceManager, CommunityBannerTypes, communityBannerTypes, ECommunityMessageType,      \
            CConfigCommunityBannerType)                                                                                \
    MANAGER(CContinentResourceManager, Continents, continents, EContinent, CConfigContinent)                           \
    MANAGER(CPlayerFramesResourceManager, PlayerFrames, playerFrames, ECompanyIconFrame, CConfigPlayerFrame)           \
    MANAGER(CPlayerIconsResourceManager, PlayerIcons, playerIcons, ECompanyIcon, CConfigPlayerIcon)                    \
    MANAGER(CMenuDescriptionResourceManager, MenuDescriptions, menuDescriptions, EMenuDescriptionId,                   \
            CConfigMenuDescription)                                                                                    \
    MANAGER(CWeekendEventBonusResourceManager, WeekendEventBonuses, weekendEventBonuses, EWeekendEventBonus,           \
            CConfigWeekendMiniEventBonus)

// Turns one row of RESOURCE_TABLES into an empty class over the shared lookup base. The first row,
// for example, becomes `class CAudioResourceManager : public
// OrvelEngine::CResourceManagerBase<EAudioSound, CConfigAudioClip> {};`. Property and field go
// unused in this expansion, but the macro must still accept them, because a row passes five
// arguments to whichever macro it is given. The preprocessor splits arguments at commas, so a key
// or asset type written with a comma in its template arguments would break a row; give such a type
// an alias first.
#define DECLARE_RESOURCE_MANAGER(Manager, Property, field, Key, Asset)                                                 \
    class Manager : public OrvelEngine::CResourceManagerBase<Key, Asset> {};
// The same list is expanded again in CResources, for the accessor, the member and the Init call of
// a table, so one new row adds all of these together with its class. The list of kinds in
// CBqConfigsManager::ConfigTypes is written by hand and needs the new asset class as well. Key and
// asset types must be declared before this point, through the includes above. The asset class
// selects the rows that a table receives, so two rows with the same asset class would be filled
// from the same assets. RESOURCE_TABLES stays defined for CResources, while the helper macro is
// dropped so that its name does not reach the including files.
RESOURCE_TABLES(DECLARE_RESOURCE_MANAGER)
#undef DECLARE_RESOURCE_MANAGER

}  // namespace Brinmoor
