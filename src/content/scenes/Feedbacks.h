#pragma once

namespace Vrell::Content {

/// The `GlobalFeedbackManager` with all its effects, unless an earlier scene has left it.
void BuildFeedbacks();

}  // namespace Vrell::Content
