#pragma once
// libcurl for the network clients of the core: the library set up once for
// the process, and the easy handle freed with its connections.

#include <curl/curl.h>
#include <memory>

struct ZwolnijCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using Curl = std::unique_ptr<CURL, ZwolnijCurl>;

// Before the first handle; later calls do nothing.
void PrzygotujCurl();
