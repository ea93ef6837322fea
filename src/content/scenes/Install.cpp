#include "content/scenes/Install.h"

namespace Vrell::Content {

void Install() {}

}  // namespace Vrell::Content
