/*
 * Enters the backbone's component classes in a registry, each under a string name. Registration is
 * an explicit call and not a side effect of static initialisation, so the names are absent from a
 * registry until this function has run on it.
 */
#include "backbone/BackboneComponents.h"

#include "backbone/commands/CommandProcessor.h"
#include "backbone/log/ServerLog.h"
#include "backbone/log/ServerLogEngineErrorsHandler.h"
#include "backbone/probes/ConnectionChecker.h"
#include "backbone/probes/InternetChecker.h"
#include "backbone/probes/InternetReachability.h"
#include "backbone/probes/PingServers.h"
#include "backbone/requests/GenericStatusMessage.h"
#include "backbone/requests/NetworkState.h"
#include "backbone/requests/RequestQueueBenchmark.h"
#include "backbone/requests/RequestQueueEventProcessor.h"
#include "backbone/requests/SharedTime.h"
#include "engine/scene/ComponentRegistry.h"

// Each string equals its class name but is a separate literal: renaming a class leaves the
// registered name as it was. A new component needs its header included above and a line here; the
// list is kept in alphabetical order.
void RegisterBackboneComponents(ComponentRegistry& registry) {
    registry.Add<CommandProcessor>("CommandProcessor");
    registry.Add<ConnectionChecker>("ConnectionChecker");
    registry.Add<GenericStatusMessage>("GenericStatusMessage");
    registry.Add<InternetChecker>("InternetChecker");
    registry.Add<InternetReachabilityBackendTcpPing>("InternetReachabilityBackendTcpPing");
    registry.Add<InternetReachabilityDI>("InternetReachabilityDI");
    registry.Add<InternetReachabilityInit>("InternetReachabilityInit");
    registry.Add<NetworkState>("NetworkState");
    registry.Add<PingServers>("PingServers");
    registry.Add<RequestQueueBenchmark>("RequestQueueBenchmark");
    registry.Add<RequestQueueEventProcessor>("RequestQueueEventProcessor");
    registry.Add<ServerLog>("ServerLog");
    registry.Add<ServerLogEngineErrorsHandler>("ServerLogEngineErrorsHandler");
    registry.Add<SharedTime>("SharedTime");
}
