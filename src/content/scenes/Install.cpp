#include "content/scenes/Install.h"

#include "content/screens/Dialogs.h"
#include "content/screens/UiGallery.h"

namespace Vrell::Content {

void Install() {
    RegisterDialogs();
    RegisterUiGallery();
}

}  // namespace Vrell::Content
