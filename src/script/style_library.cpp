// The interfaces of DOM Style. Scripts can read the parsed sheets, but none of the methods does anything.
#include "script/dom_libraries.h"
#include "script/interfaces.h"

namespace vexa {
namespace {

constexpr const char* kRuleTypes[] = {"UNKNOWN_RULE", "STYLE_RULE",     "CHARSET_RULE", "IMPORT_RULE",
                                      "MEDIA_RULE",   "FONT_FACE_RULE", "PAGE_RULE"};

constexpr const char* kValueTypes[] = {"CSS_INHERIT", "CSS_PRIMITIVE_VALUE", "CSS_VALUE_LIST", "CSS_CUSTOM"};

constexpr const char* kUnits[] = {
    "CSS_UNKNOWN", "CSS_NUMBER", "CSS_PERCENTAGE", "CSS_EMS",  "CSS_EXS",       "CSS_PX",     "CSS_CM",
    "CSS_MM",      "CSS_IN",     "CSS_PT",         "CSS_PC",   "CSS_DEG",       "CSS_RAD",    "CSS_GRAD",
    "CSS_MS",      "CSS_S",      "CSS_HZ",         "CSS_KHZ",  "CSS_DIMENSION", "CSS_STRING", "CSS_URI",
    "CSS_IDENT",   "CSS_ATTR",   "CSS_COUNTER",    "CSS_RECT", "CSS_RGBCOLOR"};

constexpr Interface kInterfaces[] = {
    {"StyleSheet"},
    {"StyleSheetList"},
    {"MediaList"},
    {"LinkStyle"},
    {"DocumentStyle"},
    VEXA_INHERITS(CSSStyleSheet, StyleSheet),
    {"CSSRuleList"},
    {.name = "CSSRule", .constants = {0, kRuleTypes}},
    VEXA_INHERITS(CSSStyleRule, CSSRule),
    VEXA_INHERITS(CSSMediaRule, CSSRule),
    VEXA_INHERITS(CSSFontFaceRule, CSSRule),
    VEXA_INHERITS(CSSPageRule, CSSRule),
    VEXA_INHERITS(CSSImportRule, CSSRule),
    VEXA_INHERITS(CSSCharsetRule, CSSRule),
    VEXA_INHERITS(CSSUnknownRule, CSSRule),
    {"CSSStyleDeclaration"},
    {.name = "CSSValue", .constants = {0, kValueTypes}},
    VEXA_INHERITS(CSSPrimitiveValue, CSSValue, {0, kUnits}),
    VEXA_INHERITS(CSSValueList, CSSValue),
    {"RGBColor"},
    {"Rect"},
    {"Counter"},
    {"ViewCSS"},
    VEXA_INHERITS(DocumentCSS, DocumentStyle),
    VEXA_INHERITS(DOMImplementationCSS, DOMImplementation),
    {"ElementCSSInlineStyle"},
    {"CSS2Properties"},
};

// clang-format off
#define VEXA_METHODS(X)                                                \
    X(DOMSTYLE, StyleSheetList, item, nothing, 1)                      \
    X(DOMSTYLE, MediaList, item, nothing, 1)                           \
    X(DOMSTYLE, MediaList, deleteMedium, nothing, 1)                   \
    X(DOMSTYLE, MediaList, appendMedium, nothing, 1)                   \
    X(DOMSTYLE, CSSStyleSheet, insertRule, nothing, 2)                 \
    X(DOMSTYLE, CSSStyleSheet, deleteRule, nothing, 1)                 \
    X(DOMSTYLE, CSSRuleList, item, nothing, 1)                         \
    X(DOMSTYLE, CSSMediaRule, insertRule, nothing, 2)                  \
    X(DOMSTYLE, CSSMediaRule, deleteRule, nothing, 1)                  \
    X(DOMSTYLE, CSSStyleDeclaration, getPropertyValue, nothing, 1)     \
    X(DOMSTYLE, CSSStyleDeclaration, getPropertyCSSValue, nothing, 1)  \
    X(DOMSTYLE, CSSStyleDeclaration, removeProperty, nothing, 1)       \
    X(DOMSTYLE, CSSStyleDeclaration, getPropertyPriority, nothing, 1)  \
    X(DOMSTYLE, CSSStyleDeclaration, setProperty, nothing, 3)          \
    X(DOMSTYLE, CSSStyleDeclaration, item, nothing, 1)                 \
    X(DOMSTYLE, CSSPrimitiveValue, setFloatValue, nothing, 2)          \
    X(DOMSTYLE, CSSPrimitiveValue, getFloatValue, nothing, 1)          \
    X(DOMSTYLE, CSSPrimitiveValue, setStringValue, nothing, 2)         \
    X(DOMSTYLE, CSSPrimitiveValue, getStringValue, nothing, 0)         \
    X(DOMSTYLE, CSSPrimitiveValue, getCounterValue, nothing, 0)        \
    X(DOMSTYLE, CSSPrimitiveValue, getRectValue, nothing, 0)           \
    X(DOMSTYLE, CSSPrimitiveValue, getRGBColorValue, nothing, 0)       \
    X(DOMSTYLE, CSSValueList, item, nothing, 1)                        \
    X(DOMSTYLE, ViewCSS, getComputedStyle, nothing, 2)                 \
    X(DOMSTYLE, DocumentCSS, getOverrideStyle, nothing, 2)             \
    X(DOMSTYLE, DOMImplementationCSS, createCSSStyleSheet, nothing, 2)
// clang-format on

VEXA_METHODS(VEXA_NAME_METHOD)
constexpr Method kMethods[] = {VEXA_METHODS(VEXA_LIST_METHOD)};

constexpr Library kLibrary = {kInterfaces, kMethods};
constexpr auto DOMStyleLibrary = table_of<kLibrary>();

}  // namespace

bool Initialize_DOMStyleLib(ScriptContext& context) {
    return seAddLibTable(context, DOMStyleLibrary);
}

}  // namespace vexa
