/*
 * Copies the schema's authors, dates and description from children 1 to 4 of INFO, passing over
 * the UID.
 */
#include "group/informacjeschematu.h"

InformacjeSchematu OdczytajInformacjeSchematu(const XmlWezel& info)
{
    InformacjeSchematu informacje;
    informacje.autorzy = info.Dziecko(1).Tekst();
    informacje.dataUtworzenia = info.Dziecko(2).Tekst();
    informacje.dataModyfikacji = info.Dziecko(3).Tekst();
    informacje.opis = info.Dziecko(4).Tekst();
    return informacje;
}
