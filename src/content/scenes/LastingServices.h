#pragma once

namespace Vrell::Content {

/// For the builder of every scene that a run may start in: makes the objects that then last for the whole run, unless
/// an earlier scene has. The covers, which last too, come with `BuildInterface`.
void BuildLastingServices();

}  // namespace Vrell::Content
