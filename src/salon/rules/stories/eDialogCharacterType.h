/*
 * Gives each speaker a number and a text name, and states how many there are. The enum, the count
 * and the name table describe the same set, so a new speaker has to be entered in all three.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// The speakers of dialog lines: the stories' characters, a few generic speakers and objects. LOVE_INTEREST
// stands for whoever is the chosen love interest; each love-interest candidate has its own member of the
// same name as in eLoveInterest.
enum class eDialogCharacterType {
    NONE = 0,
    PROTAGONIST = 1,
    GRANDPA = 2,
    MAYOR = 3,
    RIVAL = 4,
    NARRATOR = 5,
    // The four candidates keep the order of eLoveInterest but not its numbers: TOMAS is 1 there
    // and 6 here, CLARA 4 there and 9 here. Convert by name or add 5; a plain cast of
    // eLoveInterest::ELENA, 3, would give MAYOR.
    TOMAS = 6,
    BRUNO = 7,
    ELENA = 8,
    CLARA = 9,
    BARBER_ANA = 10,
    BARBER_LEO = 11,
    BARBER_NINA = 12,
    BARBER_OSCAR = 13,
    BARBER_PAULA = 14,
    BARBER_RAUL = 15,
    BANKER = 16,
    LANDLORD = 17,
    JOURNALIST = 18,
    CRITIC = 19,
    SUPPLIER = 20,
    POLICE_OFFICER = 21,
    POSTMAN = 22,
    TAVERN_KEEPER = 23,
    BARISTA = 24,
    MUSICIAN = 25,
    PHOTOGRAPHER = 26,
    // A value apart from the candidates' 6 to 9, so comparing it with a candidate's member fails
    // even while that candidate is the chosen one.
    LOVE_INTEREST = 27,
    CLIENT = 28,
    CLIENT_MALE = 29,
    CLIENT_FEMALE = 30,
    VIP_CLIENT = 31,
    CHILD = 32,
    ELDER = 33,
    TOURIST = 34,
    NEIGHBOUR = 35,
    UNKNOWN_CHARACTER = 36,
    CROWD = 37,
    PHONE = 38,
    RADIO = 39,
    TELEVISION = 40,
    LETTER = 41,
    SIGN = 42,
    DOG = 43,
    CAT = 44,
    PARROT = 45,
};
// One more than the last value, PARROT: 45 + 1 = 46. This holds because the numbers run from 0
// without a gap; a member added at the end raises it by one.
inline constexpr int kDialogCharacterTypeCount = 46;

// The argument's value is not read. Its type alone picks this overload among the other enums'
// JsonEnumNames, so any member will do in a call.
constexpr auto JsonEnumNames(eDialogCharacterType) {
    using E = eDialogCharacterType;
    // to_array takes its length from the rows, so a forgotten row still compiles and leaves that
    // member without a name. The names view string literals and stay valid for the whole run.
    return std::to_array<std::pair<E, std::string_view>>({
         {E::NONE, "NONE"},
         {E::PROTAGONIST, "PROTAGONIST"},
         {E::GRANDPA, "GRANDPA"},
         {E::MAYOR, "MAYOR"},
         {E::RIVAL, "RIVAL"},
         {E::NARRATOR, "NARRATOR"},
         {E::TOMAS, "TOMAS"},
         {E::BRUNO, "BRUNO"},
         {E::ELENA, "ELENA"},
         {E::CLARA, "CLARA"},
         {E::BARBER_ANA, "BARBER_ANA"},
         {E::BARBER_LEO, "BARBER_LEO"},
         {E::BARBER_NINA, "BARBER_NINA"},
         {E::BARBER_OSCAR, "BARBER_OSCAR"},
         {E::BARBER_PAULA, "BARBER_PAULA"},
         {E::BARBER_RAUL, "BARBER_RAUL"},
         {E::BANKER, "BANKER"},
         {E::LANDLORD, "LANDLORD"},
         {E::JOURNALIST, "JOURNALIST"},
         {E::CRITIC, "CRITIC"},
         {E::SUPPLIER, "SUPPLIER"},
         {E::POLICE_OFFICER, "POLICE_OFFICER"},
         {E::POSTMAN, "POSTMAN"},
         {E::TAVERN_KEEPER, "TAVERN_KEEPER"},
         {E::BARISTA, "BARISTA"},
         {E::MUSICIAN, "MUSICIAN"},
         {E::PHOTOGRAPHER, "PHOTOGRAPHER"},
         {E::LOVE_INTEREST, "LOVE_INTEREST"},
         {E::CLIENT, "CLIENT"},
         {E::CLIENT_MALE, "CLIENT_MALE"},
         {E::CLIENT_FEMALE, "CLIENT_FEMALE"},
         {E::VIP_CLIENT, "VIP_CLIENT"},
         {E::CHILD, "CHILD"},
         {E::ELDER, "ELDER"},
         {E::TOURIST, "TOURIST"},
         {E::NEIGHBOUR, "NEIGHBOUR"},
         {E::UNKNOWN_CHARACTER, "UNKNOWN_CHARACTER"},
         {E::CROWD, "CROWD"},
         {E::PHONE, "PHONE"},
         {E::RADIO, "RADIO"},
         {E::TELEVISION, "TELEVISION"},
         {E::LETTER, "LETTER"},
         {E::SIGN, "SIGN"},
         {E::DOG, "DOG"},
         {E::CAT, "CAT"},
         {E::PARROT, "PARROT"}});
}

}  // namespace salon::rules
