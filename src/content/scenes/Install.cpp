#include "content/scenes/Install.h"

#include "content/scenes/ProvingGround.h"
#include "content/screens/Dialogs.h"
#include "content/screens/UiGallery.h"
#include "content/trucks/TruckCatalogue.h"

namespace Vrell::Content {

void Install() {
    TruckCatalogue::Register();
    RegisterDialogs();
    RegisterUiGallery();
    ProvingGround::Register();
}

}  // namespace Vrell::Content
