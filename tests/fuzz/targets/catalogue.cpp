// The catalogue readers: the shipped catalogue and the remote one.
#include "fuzz/FuzzTarget.h"
#include "resources/LocalVersion.h"
#include "resources/RemoteVersion.h"

RINGBEAT_FUZZ_TARGET(catalogue) {
    const auto text = fuzz::Text(data, size);
    Pelkan::LocalVersion shipped;
    shipped.ReadShippedCatalogue(text);
    Pelkan::RemoteVersion remote;
    remote.ReadVerAll(text);
    return 0;
}
