/*
 * Runs the component registration from a static's initialiser, so repeated calls register nothing
 * twice.
 */
#include "data/Library.h"

#include "data/LocalizationComponents.h"

void library::data::Register() {
    static const bool registered = [] {
        LocalizationComponents::Register();
        return true;
    }();
    (void)registered;
}
