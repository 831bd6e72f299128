/*
 * Sets libcurl up once, guarded by a function-local static.
 */
#include "core/pliki/uchwytcurl.h"

void PrzygotujCurl()
{
    static const bool gotowe = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)gotowe;
}
