#pragma once
// The composition root of the features: builds each one on the window's state, engine and
// view, and lets it register its commands and hooks. A feature is any class constructed from
// a FeatureContext& with registerCommands(CommandRouter&).
#include "trainer/core/CommandRouter.h"
#include "trainer/exercise/FeatureContext.h"

#include <memory>
#include <vector>

class TrainerWindow;

class FeatureSet {
public:
    explicit FeatureSet(TrainerWindow& window);
    ~FeatureSet();

private:
    template <typename Feature>
    Feature& add()
    {
        auto feature = std::make_shared<Feature>(context);
        feature->registerCommands(router);
        owned.push_back(feature);
        return *feature;
    }

    FeatureContext context;
    CommandRouter& router;
    // Type-erased owners: the set only keeps features alive, it never calls them.
    std::vector<std::shared_ptr<void>> owned;
};
