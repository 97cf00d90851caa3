#include <ztlib/ztmapcontrol.h>

namespace ZtLib300 {

// The order is that of the control's numbers, which is not quite alphabetical.
// clang-format off
const std::array<CString, 234> ZtKnownExtentNames = {
    L"World", L"Afghanistan", L"Aland_Islands", L"Albania", L"Algeria", L"American_Samoa",
    L"Andorra", L"Angola", L"Anguilla", L"Antigua", L"Argentina", L"Armenia", L"Aruba",
    L"Australia", L"Austria", L"Azerbaijan", L"Bahamas", L"Bahrain", L"Bangladesh", L"Barbados",
    L"Belarus", L"Belgium", L"Belize", L"Benin", L"Bermuda", L"Bhutan", L"Bolivia",
    L"Bosnia_and_Herzegovina", L"Botswana", L"Brazil", L"British_Virgin_Islands", L"Brunei",
    L"Bulgaria", L"Burkina_Faso", L"Burundi", L"Cambodia", L"Cameroon", L"Canada", L"Cape_Verde",
    L"Cayman_Islands", L"Central_African_Republic", L"Chad", L"Chile", L"China", L"Cocos_Islands",
    L"Colombia", L"Comoros", L"Congo", L"Cook_Islands", L"Costa_Rica", L"Croatia", L"Cuba",
    L"Cyprus", L"Czech_Republic", L"Denmark", L"Djibouti", L"Dominica", L"Dominican_Republic",
    L"DR_Congo", L"Ecuador", L"Egypt", L"El_Salvador", L"Equatorial_Guinea", L"Eritrea", L"Estonia",
    L"Ethiopia", L"Faeroe_Islands", L"Falkland_Islands", L"Fiji", L"Finland", L"France",
    L"French_Guiana", L"French_Polynesia", L"Gabon", L"Gambia", L"Georgia", L"Germany", L"Ghana",
    L"Gibraltar", L"Great_Britain", L"Greece", L"Greenland", L"Grenada", L"Guadeloupe", L"Guam",
    L"Guatemala", L"Guernsey", L"Guinea", L"Guinea_Bissau", L"Guyana", L"Haiti", L"Honduras",
    L"Hungary", L"Iceland", L"India", L"Indonesia", L"Iran", L"Iraq", L"Ireland", L"Isle_of_Man",
    L"Israel", L"Italy", L"Ivory_Coast", L"Jamaica", L"Japan", L"Jersey", L"Jordan", L"Kazakhstan",
    L"Kenya", L"Kiribati", L"Kuwait", L"Kyrgyzstan", L"Laos", L"Latvia", L"Lebanon", L"Lesotho",
    L"Liberia", L"Libya", L"Liechtenstein", L"Lithuania", L"Luxembourg", L"Macao", L"Macedonia",
    L"Madagascar", L"Malawi", L"Malaysia", L"Maldives", L"Mali", L"Malta", L"Marshall_Islands",
    L"Martinique", L"Mauritania", L"Mauritius", L"Mayotte", L"Mexico", L"Micronesia", L"Moldova",
    L"Monaco", L"Mongolia", L"Montenegro", L"Montserrat", L"Morocco", L"Mozambique", L"Namibia",
    L"Nauru", L"Nepal", L"Netherlands", L"New_Caledonia", L"New_Zealand", L"Nicaragua", L"Niger",
    L"Nigeria", L"Niue", L"Norfolk_Island", L"North_Korea", L"Northern_Mariana_Islands", L"Norway",
    L"Occupied_Palestinian_Territory", L"Oman", L"Pakistan", L"Palau", L"Panama",
    L"Papua_New_Guinea", L"Paraguay", L"Peru", L"Philippines", L"Pitcairn", L"Poland", L"Portugal",
    L"Puerto_Rico", L"Qatar", L"Reunion_Island", L"Romania", L"Russia", L"Rwanda",
    L"Saint_Barthelemy", L"Saint_Martin_French_part", L"Samoa", L"San_Marino",
    L"Sao_Tome_and_Principe", L"Saudi_Arabia", L"Senegal", L"Serbia", L"Seychelles",
    L"Sierra_Leone", L"Singapore", L"Slovakia", L"Slovenia", L"Solomon_Islands", L"Somalia",
    L"South_Africa", L"South_Korea", L"Spain", L"Sri_Lanka", L"St_Helena", L"St_Kitts_and_Nevis",
    L"St_Lucia", L"St_Pierre_and_Miquelon", L"St_Vincent", L"Sudan", L"Suriname",
    L"Svalbard_and_Jan_Mayen", L"Swaziland", L"Sweden", L"Switzerland", L"Syria", L"Tajikistan",
    L"Tanzania", L"Thailand", L"Timor_Leste", L"Togo", L"Tokelau", L"Tonga", L"Trinidad_and_Tobago",
    L"Tunisia", L"Turkey", L"Turkmenistan", L"Turks_and_Caicos_Islands", L"Tuvalu", L"Uganda",
    L"Ukraine", L"United_Arab_Emirates", L"Uruguay", L"US_Virgin_Islands", L"USA", L"Uzbekistan",
    L"Vanuatu", L"Venezuela", L"Vietnam", L"Wallis_and_Futuna", L"Western_Sahara", L"Yemen",
    L"Zambia", L"Zimbabwe"};
// clang-format on

} // namespace ZtLib300
