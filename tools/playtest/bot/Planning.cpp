/*
 * Decides what to build next and which errands bring it closer. Sites that can take material
 * become projects, ranked by their worth over the cost of what they still lack. A project is then
 * turned into the errands of its first unfinished stage: gathering, refining or building. All of
 * it is worked out anew at each call, so progress lies in the bag and the sites, not in any stored
 * plan.
 */
#include "playtest/bot/Planning.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "playtest/bot/Belongings.h"
#include "playtest/bot/Camp.h"
#include "playtest/bot/Working.h"
#include "units/items/Refinery.h"
#include "world/buildings/BuildingsService.h"
#include "world/buildings/TowerEntity.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"

#include <algorithm>

namespace {

// What a project is worth, in no unit but each other.
constexpr float WorthOfFirstTowerOnPath = 4;
// Worth is divided by effort, so a first tower on a path in use, at 4, may take twice the effort
// of a business and still draw level with it.
constexpr float WorthOfBusiness = 2;
constexpr float WorthOfTower = 1;
constexpr float WorthOfQuietPathTower = 0.4f;
// The walking that any project takes, in coins' worth of material.
constexpr int BaseEffort = 15;

// Besides the towers, the buildings that the hints tell a newcomer to raise.
constexpr std::array<std::string_view, 2> NamedInHints{"Sawmill", "Market"};

// Counts by item.
using Bill = std::map<std::string, int>;

// Missing is what the site itself still lacks, whatever the bag holds. Reward is worth per effort,
// and only its order among projects matters.
struct Project {
    BuildingEntity* Site;
    Bill Missing;
    float Reward = 0;
};

Bill MissingFor(const BuildingEntity& site) {
    Bill missing;
    for (const BuildingCostDef& cost : Resolve<Definitions>()->BuildingCostDefs) {
        if (cost.BuildingId == site.DefId() && cost.Level == site.BuildingLevel() + 1)
            missing[cost.ItemId] = cost.Count;
    }
    // What was already put in is taken off the cost of the next level. If that is 10 of one item
    // and 5 of another, and 10 and 2 are in, only 3 of the second remain. Entries at zero or below
    // are then erased, so those left are all positive.
    for (const ResourceInvestData& invested : site.ResourceInvests())
        missing[*invested.ItemId] -= invested.Count;
    std::erase_if(missing, [](const auto& entry) { return entry.second <= 0; });
    return missing;
}

std::string PathBeside(const BuildingEntity& site) {
    // The map sorts by distance, so its first entry belongs to the nearest point of any path.
    // There has to be at least one point.
    std::map<float, std::string> byDistance;
    for (const auto& path : Resolve<TowerDefenseContainer>()->PathDatas()) {
        for (const Ref<SceneObject>& point : path.PathPoints)
            byDistance[Camp::Distance(point->Position(), site.WorldPosition())] = path.Id;
    }
    return byDistance.begin()->second;
}

// The game lights these paths up by day.
bool IsUsedTonight(const std::string& path) {
    const auto nights = Resolve<TowerDefenseService>();
    return Resolve<Definitions>()->TDWaveDefs.FindIf([&](const TDWaveDef& wave) {
        return wave.Path == path && wave.Level == nights->CurrentLevel() &&
               wave.SubLevel == nights->CurrentSubLevel();
    });
}

bool HasTower(const std::string& path) {
    return std::ranges::any_of(
        Resolve<BuildingsService>()->BuildingsList(), [&](const Ref<BuildingEntity>& site) {
            // Sites where no tower stands yet do not count, or an empty plot would make its own
            // path look defended.
            return site.As<TowerEntity>() && site->Built() && PathBeside(*site) == path;
        });
}

float WorthOf(const BuildingEntity& site) {
    if (!dynamic_cast<const TowerEntity*>(&site))
        return WorthOfBusiness;
    const std::string path = PathBeside(site);
    if (!IsUsedTonight(path))
        return WorthOfQuietPathTower;
    // A standing tower that can be raised finds itself here, so raising it is never worth as much
    // as a first tower.
    return HasTower(path) ? WorthOfTower : WorthOfFirstTowerOnPath;
}

std::vector<Project> OpenProjects() {
    std::vector<Project> projects;
    for (const Ref<BuildingEntity>& site : Resolve<BuildingsService>()->BuildingsList()) {
        if (!site->CanReceive() || site->LevelUpIsLocked())
            continue;
        Project& project = projects.emplace_back(Project{site.Get(), MissingFor(*site)});
        // Ten items that sell for 2 make an effort of 15 + 20 = 35. The base also keeps the
        // divisor above zero for a site that lacks nothing. As material is put in, the effort
        // falls, and a site once begun moves up the list.
        int effort = BaseEffort;
        for (const auto& [itemId, count] : project.Missing)
            effort += count * Belongings::DefOf(itemId).SellPrice;
        project.Reward = WorthOf(*site) / static_cast<float>(effort);
    }
    // Stable, so that equal projects keep the order of the buildings list from one call to the
    // next.
    std::ranges::stable_sort(projects, std::greater(), &Project::Reward);
    return projects;
}

// Only one whose building stands.
Refinery* RefineryFor(const std::string& productId) {
    for (const Ref<BuildingEntity>& building : Resolve<BuildingsService>()->BuildingsList()) {
        Refinery* refinery = building->Object().GetComponentInChildren<Refinery>();
        // A refinery may have no recipe yet, hence the test before its product is compared.
        if (refinery && refinery->Def() && refinery->Def()->ProductId == productId)
            return refinery;
    }
    return nullptr;
}

bool GrowsInCamp(const std::string& itemId) {
    return Resolve<Definitions>()->BreakableObjectDefs.Find(&BreakableObjectDef::ResourceId, itemId);
}

// Gathers all the raw material, within the work range, then refines, then builds. Offers nothing if something
// cannot be had.
void OfferNextStep(Errands& errands, const Project& project, const Limits& limits) {
    Bill raw;
    Errands refining;
    for (const auto& [itemId, count] : project.Missing) {
        const int lacking = count - Belongings::CountInBag(itemId);
        if (GrowsInCamp(itemId)) {
            // The whole count, not just what is lacking, because the bag is set against the total
            // further down. That way an item needed both for the site and for a recipe is not
            // counted twice from the bag.
            raw[itemId] += count;
        } else if (lacking > 0) {
            Refinery* refinery = RefineryFor(itemId);
            // Nothing has been added to the errands yet, so the project drops out as a whole and
            // no material is gathered for it in vain.
            if (!refinery)
                return;
            const RefineryDef& recipe = *refinery->Def();
            // Rounded up to whole orders: 5 lacking at 2 an order gives (5 + 1) / 2 = 3.
            const int orders = (lacking + recipe.ProductCount - 1) / recipe.ProductCount;
            raw[recipe.ResourceId] += orders * recipe.ResourceCount;
            // Kept in a list of its own until it is known whether the raw material is all there.
            Working::OfferRefining(refining, *refinery, count);
        }
    }

    // Whatever is left after this is still short, and then only harvesting is offered.
    std::erase_if(raw, [](const auto& entry) { return Belongings::CountInBag(entry.first) >= entry.second; });
    for (const auto& [itemId, count] : raw)
        Working::OfferHarvesting(errands, itemId, limits);
    if (raw.empty() && refining.empty())
        Working::OfferInvesting(errands, *project.Site);
    else if (raw.empty())
        std::ranges::move(refining, std::back_inserter(errands));
}

} // namespace

void Planning::OfferNextSteps(Errands& errands, bool skipsTowers) {
    // Lesser projects are offered too, further down the list, so there is something to fall back
    // on when the errands of the best are put off.
    for (const Project& project : OpenProjects()) {
        if (!skipsTowers || !dynamic_cast<const TowerEntity*>(project.Site))
            OfferNextStep(errands, project, Limits{});
    }
}

void Planning::OfferToldSteps(Errands& errands, const Limits& limits) {
    std::vector<Project> projects = OpenProjects();
    // Nearest to the hero first, in place of the best reward. Sites equally far keep their order
    // by reward.
    if (!limits.WeighsPlots)
        std::ranges::stable_sort(projects, {},
                                 [](const Project& project) { return Camp::DistanceTo(*project.Site); });
    for (const Project& project : projects) {
        const BuildingEntity& site = *project.Site;
        const bool isNamed = dynamic_cast<const TowerEntity*>(&site) ||
                             std::ranges::find(NamedInHints, site.DefId()) != NamedInHints.end();
        // At level 0 nothing has been built yet; anything higher would be an improvement.
        const bool isNew = site.BuildingLevel() == 0 || limits.RaisesBuildings;
        if (isNamed && isNew &&
            Camp::Distance(site.WorldPosition(), Camp::TreePosition()) <= limits.WorkRange)
            OfferNextStep(errands, project, limits);
    }
}

int Planning::Shortage(const std::string& itemId) {
    int most = 0;
    // The largest need of any one project, not the sum: if two sites lack 10 and 6 and the bag
    // holds 4, the shortage is 6. Raw material for items still to be refined is not included.
    // Asking for an absent item adds a zero entry, but only to this call's own list.
    for (Project& project : OpenProjects())
        most = std::max(most, project.Missing[itemId]);
    return std::max(0, most - Belongings::CountInBag(itemId));
}
