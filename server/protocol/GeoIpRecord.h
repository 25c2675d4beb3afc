/*
 * Holds a constant geo-IP answer whose default member values are the data, with Describe pairing
 * each field with its JSON key. Every field is a string, numbers included, so a visitor sees "200"
 * or "40.4165" as text.
 */
#pragma once

#include <string>

namespace server::protocol {

// The geo-IP record the server answers at "/json.gp": a fixed place, since a loopback address has none.
struct GeoIpRecord {
    std::string geoplugin_request = "127.0.0.1";
    std::string geoplugin_status = "200";
    std::string geoplugin_credit = "";
    std::string geoplugin_city = "Madrid";
    std::string geoplugin_region = "Madrid";
    std::string geoplugin_areaCode = "";
    std::string geoplugin_dmaCode = "";
    std::string geoplugin_countryCode = "ES";
    std::string geoplugin_countryName = "Spain";
    std::string geoplugin_continentCode = "EU";
    std::string geoplugin_latitude = "40.4165";
    // Degrees as signed text; the minus sign means west of Greenwich.
    std::string geoplugin_longitude = "-3.7026";
    std::string geoplugin_regionCode = "MD";
    std::string geoplugin_regionName = "Madrid";
    std::string geoplugin_currencyCode = "EUR";
    // The euro sign as an HTML character reference: decimal 8364 is hexadecimal 20AC, the same
    // character the next field holds directly.
    std::string geoplugin_currencySymbol = "&#8364;";
    std::string geoplugin_currencySymbol_UTF8 = "\u20ac";
    std::string geoplugin_currencyConverter = "1";

    // The visitor receives each key with a reference to its field, so one that writes can also
    // change the record. The keys are spelled out separately from the member names: renaming a
    // member leaves the JSON unchanged, and a new field stays invisible to visitors until it is
    // listed here.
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

}  // namespace server::protocol
