/*
 * Holds a geo-IP reply as a flat record of optional texts and lists them by key for a visitor. A
 * field without a value is distinct from one holding an empty text, so code reading a field has to
 * allow for both.
 */
#pragma once

#include <optional>
#include <string>

namespace data::server {

// The geo-IP service's reply, members named as the service names its keys. Only the country code is
// read by the game; a new record says "ND" (not determined) for it.
struct GeoIpResult {
    using Text = std::optional<std::string>;

    Text geoplugin_request;
    Text geoplugin_status;
    Text geoplugin_credit;
    Text geoplugin_city;
    Text geoplugin_region;
    Text geoplugin_areaCode;
    Text geoplugin_dmaCode;
    // This field and the next two start with a placeholder, the others with no value. Testing
    // whether the country code has a value therefore does not tell a fresh record from a filled
    // one; compare it with "ND" instead.
    Text geoplugin_countryCode = "ND";
    Text geoplugin_countryName = "No disp";
    Text geoplugin_continentCode = "ND";
    Text geoplugin_latitude;
    Text geoplugin_longitude;
    Text geoplugin_regionCode;
    Text geoplugin_regionName;
    Text geoplugin_currencyCode;
    Text geoplugin_currencySymbol;
    Text geoplugin_currencySymbol_UTF8;
    // Kept as text like the others; nothing here turns it into a number.
    Text geoplugin_currencyConverter;

    // Passes each field itself, not a copy, so a visitor can fill it as well as read it. A new
    // field needs its own line here, or visitors will not see it.
    template <class V>
    void Describe(V& v) {
        v("geoplugin_request", geoplugin_request);
        v("geoplugin_status", geoplugin_status);
        v("geoplugin_credit", geoplugin_credit);
        v("geoplugin_city", geoplugin_city);
        v("geoplugin_region", geoplugin_region);
        v("geoplugin_areaCode", geoplugin_areaCode);
        v("geoplugin_dmaCode", geoplugin_dmaCode);
        v("geoplugin_countryCode", geoplugin_countryCode);
        v("geoplugin_countryName", geoplugin_countryName);
        v("geoplugin_continentCode", geoplugin_continentCode);
        v("geoplugin_latitude", geoplugin_latitude);
        v("geoplugin_longitude", geoplugin_longitude);
        v("geoplugin_regionCode", geoplugin_regionCode);
        v("geoplugin_regionName", geoplugin_regionName);
        v("geoplugin_currencyCode", geoplugin_currencyCode);
        v("geoplugin_currencySymbol", geoplugin_currencySymbol);
        v("geoplugin_currencySymbol_UTF8", geoplugin_currencySymbol_UTF8);
        v("geoplugin_currencyConverter", geoplugin_currencyConverter);
    }
};

}  // namespace data::server
