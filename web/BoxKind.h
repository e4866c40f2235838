#pragma once
// Which box the page shows once a conversion has returned: none, the plain
// message box or the error box. The module gives it as a number; the page
// reads the numbers from what the page generator writes of this enum.

enum class BoxKind { None, Plain, Error };
