#pragma once

#include "core/sharedlogic/definitions/Definitions.h"
#include "core/sharedlogic/runtime/SharedLogicDefault.h"

// The rules of this game: its eleven modules over one player's profile, and the way from each command to
// its method. It needs no engine, so a server can replay what a client did.
class SharedLogicCore final : public SharedLogicDefault<Definitions> {
public:
    SharedLogicCore(S::UserProfile state, std::shared_ptr<Definitions> defs);

private:
    // A command with an unknown id counts as executed and does nothing. A failure passes through unchanged.
    std::any ProcessAutoCommand(const S::CommandContainer& autoCommand) override;

    static const SharedLogicUtils& Types();
};
