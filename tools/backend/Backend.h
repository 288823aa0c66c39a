#pragma once

#include "core/protocol/DataCollection.h"
#include "core/protocol/Response.h"

#include <map>
#include <memory>

class Definitions;
struct CommandBatch;
struct Request;

// A stand-in for the game's server, in memory. It checks signatures, hands out identities and the time, and
// verifies each batch of commands by replaying it on its own copy of the player's profile.
class Backend {
public:
    // `pages` is what a request for the definitions is answered with.
    Backend(std::shared_ptr<Definitions> definitions, DefsData pages);

    // From the body of a request to that of its answer.
    Bytes Answer(ByteView body);

    // The serialised profile after the player's last accepted batch.
    std::optional<Bytes> ProfileOf(const Guid& playerId) const;

private:
    struct Player {
        int32_t ShortId = 0;
        std::optional<Bytes> Profile;
    };

    // Each of these three throws a ResponseException for any verdict but OK.
    void Serve(ByteView body, Response& response, DataCollection& answer);
    void ProcessBatch(Player& player, const DataCollection& call, int32_t clientHash) const;
    static Bytes StartingProfile(const CommandBatch& batch, const DataCollection& call);

    std::shared_ptr<Definitions> _definitions;
    DefsData _pages;
    int64_t _sessionId;
    std::map<Guid, Player> _players;
};
