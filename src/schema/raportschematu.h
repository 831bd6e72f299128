#pragma once
// The two HTML reports of a schema, as body text for the printout page: the
// schema report (all reference levels or one, optionally with the outline
// of the tree) and the report of the gaps of one branch. Every text taken
// from the schema is escaped, so it never acts as markup.

#include "core/xml/xml.h"

#include <QString>
#include <functional>

struct StanSchematu;

// The level id that asks for every level.
extern const QString WszystkiePoziomy; // "-1"

// The schema report. The state's current scale is switched to each scale in
// turn and made current again at the end; `postep` hears the whole percent
// reached after each top-level branch.
QString HtmlSchematu(StanSchematu& stan, const QString& idPoziomu, bool struktura,
    const std::function<void(int)>& postep = {});

// The report of the gaps of the branch at each level it belongs to.
QString HtmlBrakow(const StanSchematu& stan, const XmlWezel& galaz);
