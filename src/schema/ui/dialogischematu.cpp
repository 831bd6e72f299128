#include "schema/ui/dialogischematu.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tformyform.h"

std::optional<QString> DialogiOknaSchematu::WstawFormyRodzajowe()
{
    return dialogi.Dialog<TFormyFORM>().WstawFormyRodzajowe();
}
