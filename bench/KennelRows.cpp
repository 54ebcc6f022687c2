/*
 * Builds every row from a generator seeded by the record kind and the row number, so client(n),
 * vetName(n) and the others can be recomputed anywhere instead of looked up. Bookings and
 * groomings rebuild their owner with client(), and owingClients replays the same rows to count
 * balances. Each row function draws its values in a fixed order from its own Draws and picks from
 * constant word lists. The add functions turn those values into parameterised INSERTs on a
 * connection that writeRows opens inside one transaction. Adding, removing or reordering a draw
 * changes every later value of that row, and so the data every benchmark reads.
 */
#include "bench/KennelRows.h"

#include "platform/ado/datetime.h"

#include <cmath>
#include <cstdint>

namespace bench {
namespace {

// A row's values, drawn in turn from splitmix64 started at a hash of the kind
// of record and the row: portable, unlike the standard distributions, and a
// row's values do not depend on the rows made before it. Draws are taken one
// statement or list element at a time: the operands of one + may be evaluated
// in either order.
class Draws {
public:
    // The kind letter lands in bits 40 to 47 and the row in the low bits, so each kind and row
    // below 2^40 gets its own seed. The kinds used below are 'c', 'v', 'V', 'b' and 'g'.
    Draws(char kind, int row)
        : state_(0x5eed4b656e6e656cULL ^ (std::uint64_t(static_cast<unsigned char>(kind)) << 40) ^
                 static_cast<std::uint64_t>(row))
    {
    }

    std::uint64_t next()
    {
        // Advances the state by a fixed odd step and then mixes the new state, so the state itself
        // only counts and each call yields the next value of one stream.
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // From `low` to `high`, both included.
    int between(int low, int high)
    {
        // The span high - low + 1 counts both ends: between(1, 100) reduces the draw modulo 100
        // and adds 1. low must not exceed high, and the span must fit an int.
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    // True for `percent` of the values 1 to 100, so chance(0) is never true and chance(100) always
    // is.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // From `low` to `high` dollars, cents included.
    double amount(int low, int high) { return between(low * 100, high * 100) / 100.0; }
    // `low` to `high` dollars in `percent` of the rows, else nothing.
    double fee(int percent, int low, int high) { return chance(percent) ? amount(low, high) : 0.0; }
    // Spends one draw, as chance does; fee spends a second one only when its chance succeeds, so
    // the number of draws in a row varies with the row's values.
    std::string yesNo(int percentYes) { return chance(percentYes) ? "YES" : "NO"; }
    // N comes from the array's type, so a braced list of literals such as {"A", "B", "C"} works as
    // well as a named table.
    template <std::size_t N>
    const char* pick(const char* const (&values)[N])
    {
        return values[next() % N];
    }

private:
    // The only state: the whole stream of a row follows from the seed.
    std::uint64_t state_;
};

constexpr const char* kFirstNames[] = {
    "Pat", "Alex", "Maria", "James", "Linda", "Robert", "Susan", "Michael", "Karen", "David", "Nancy", "Thomas",
    "Emily", "Daniel", "Grace", "Kevin", "Laura", "Brian", "Sophie", "Eric", "Hannah", "Jason", "Olivia", "Mark",
    "Chloe", "Peter", "Rachel", "Samuel", "Megan", "Luis", "Ana", "Wei", "Priya", "Omar", "Fatima", "Jonas",
    "Ingrid", "Pierre", "Zoe", "Liam", "Noah", "Ava", "Ethan", "Mia", "Lucas", "Ella", "Owen", "Ruth", "Hugo",
    "Iris", "Felix", "Nora", "Oscar", "Paula", "Quinn", "Rosa", "Simon", "Tara", "Victor", "Wendy", "Yusuf",
    "Jürgen", "Zoë", "Bernadette"};
constexpr const char* kSurnameStarts[] = {
    "Ash", "Black", "Brad", "Brook", "Cald", "Carl", "Clay", "Crane", "Dal", "Den", "Elm", "Fair", "Far", "Fox",
    "Gar", "Green", "Hal", "Hart", "Hay", "Hol", "Kings", "Lang", "Lock", "Mar", "Mid", "Mor", "New", "Nor",
    "Oak", "Pem", "Red", "Rad", "Ros", "Shel", "Stan", "Stock", "Thorn", "Wake", "Wal", "West", "Whit", "Wood",
    "Ber", "Cor", "Dun", "Els", "Fen", "Grim"};
constexpr const char* kSurnameEnds[] = {"ley", "ton", "ford", "wood", "well", "by", "field", "more",
                                        "ham", "worth", "stead", "brook", "wick", "bury", "den", "ridge",
                                        "man", "son", "er", "ling", "gate", "hurst", "low", "combe",
                                        "dale", "shaw", "thwaite", "croft", "mann", "berg", "sen", "ez"};
// The table lengths are 64, 48 and 32, giving 98,304 names. The step 7919 in personName is prime
// and does not divide this count. Changing any table's length changes every generated name.
constexpr int kNames = static_cast<int>(std::size(kFirstNames) * std::size(kSurnameStarts) * std::size(kSurnameEnds));
// What some family names begin with: an apostrophe, a blank.
constexpr const char* kParticles[] = {"O'", "Mc", "de ", "van "};

struct PersonName {
    std::string first, last;
};

// Distinct for `index` from 1 to kNames: a step prime to kNames visits each name
// once, and neighbouring rows get unrelated names.
PersonName personName(int index, Draws& draws)
{
    // Index 1 gives 7919. Its first name is 7919 % 64 = 47 (Ruth) and its family is 123. The
    // family gives start 123 % 48 = 27 (Nor) and end 123 / 48 = 2 (ford), so the name is Ruth
    // Norford.
    const int name = static_cast<int>((static_cast<std::int64_t>(index) * 7919) % kNames);
    const int first = name % static_cast<int>(std::size(kFirstNames));
    const int family = name / static_cast<int>(std::size(kFirstNames));
    std::string last = std::string(kSurnameStarts[family % std::size(kSurnameStarts)]) +
                       kSurnameEnds[family / std::size(kSurnameStarts)];
    // 12 rows in a hundred gain a particle in front of a last name that is already distinct. It
    // costs one more draw, and one draw is spent even when no particle is added.
    if (draws.chance(12))
        last = draws.pick(kParticles) + last;
    return {kFirstNames[first], last};
}

struct Place {
    const char* city;
    const char* state;
    int zip;
    int areaCode;
};
constexpr Place kPlaces[] = {
    {"Burlington", "VT", 5401, 802},  {"Fenton", "VT", 5446, 802},      {"Montpelier", "VT", 5602, 802},
    {"Rutland", "VT", 5701, 802},     {"St. Albans", "VT", 5478, 802},  {"Middlebury", "VT", 5753, 802},
    {"Hanover", "NH", 3755, 603},     {"Lebanon", "NH", 3766, 603},     {"Keene", "NH", 3431, 603},
    {"Concord", "NH", 3301, 603},     {"Plattsburgh", "NY", 12901, 518}, {"Saratoga Springs", "NY", 12866, 518},
    {"Glens Falls", "NY", 12801, 518}, {"Pittsfield", "MA", 1201, 413},  {"Northampton", "MA", 1060, 413},
    {"Portland", "ME", 4101, 207},    {"Bangor", "ME", 4401, 207},      {"Essex Junction", "VT", 5452, 802},
    {"Winooski", "VT", 5404, 802},    {"Shelburne", "VT", 5482, 802}};
constexpr const char* kStreets[] = {
    "Marsh", "Maple", "Oak", "Church", "Mill", "River", "Pine", "Elm", "Lake", "Hill", "Spring", "Cedar",
    "Birch", "Willow", "Orchard", "Meadow", "Pleasant", "Prospect", "North", "South", "Union", "Bridge",
    "School", "Depot", "Franklin", "Jefferson", "Lincoln", "Highland", "Cherry", "Walnut", "Chestnut",
    "Sunset", "Valley", "Forest", "Brookside", "Summit", "Pearl", "College", "Shore", "Harbor"};
constexpr const char* kStreetKinds[] = {"Road", "Street", "Lane", "Avenue", "Drive", "Way", "Court", "Terrace"};
constexpr const char* kMailDomains[] = {"example.com",  "example.net",   "example.org",     "mail.example",
                                        "post.example", "inbox.example", "fenmail.example", "north.example"};
constexpr const char* kClientNotes[] = {
    "Prefers the quiet run.", "Two dogs; keep them together.", "Call the mobile first.",
    "Drops off before work, around 7.", "Pays by check at pick-up.", "Ask about the senior discount.",
    "Gate code at the back entrance.", "Spare key with the neighbour.", "Allergic to chicken treats.",
    "Needs help getting the dog into the car.", "Picks up on Saturdays only.", "Referred by the clinic.",
    "Grandchildren may collect the pets.", "Sends the food in labelled bags.", "E-mail the invoice, no paper.",
    "Travels for work most of March."};
constexpr const char* kPetNames[] = {
    "Rex", "Bella", "Max", "Luna", "Charlie", "Daisy", "Cooper", "Molly", "Buddy", "Sadie", "Rocky", "Maggie",
    "Bear", "Sophie", "Tucker", "Chloe", "Duke", "Penny", "Zeus", "Lola", "Milo", "Rosie", "Jack", "Ruby",
    "Oliver", "Gracie", "Toby", "Coco", "Bruno", "Willow", "Winston", "Pepper", "Murphy", "Nala", "Louie",
    "Ginger", "Finn", "Hazel", "Otis", "Maple", "Gus", "Biscuit", "Ziggy", "Olive", "Leo", "Mochi", "Simba",
    "Cleo", "Thor", "Poppy", "Scout", "Kiwi", "Ranger", "Juniper", "Felix", "Misty", "Shadow", "Tigger"};
constexpr const char* kDogBreeds[] = {
    "Beagle", "Labrador Retriever", "Golden Retriever", "German Shepherd", "Cocker Spaniel", "Poodle",
    "Border Collie", "Dachshund", "Boxer", "Shih Tzu", "Yorkshire Terrier", "Bernese Mountain Dog",
    "Australian Shepherd", "Jack Russell Terrier", "Siberian Husky", "Great Dane", "Schnauzer",
    "Mixed Breed", "Bichon Frise", "Corgi"};
constexpr const char* kCatBreeds[] = {"Domestic Shorthair", "Maine Coon", "Siamese", "Ragdoll", "Persian",
                                      "Domestic Longhair"};
constexpr const char* kDogSizes[] = {"Small Dog", "Medium Dog", "Large Dog"};
constexpr const char* kStaff[] = {"Ann", "Sam", "Jo", "Chris", "Dana", "Lee"};
constexpr const char* kMedications[] = {
    "Half a tablet at breakfast.", "One pill with supper, hidden in cheese.", "Eye drops morning and night.",
    "Insulin shot at 8 AM and 8 PM.", "Joint supplement with each meal.", "Ear cream every other day.",
    "Thyroid tablet before breakfast."};
constexpr const char* kFeeds[] = {
    "Two cups of kibble, morning and evening.", "One can of wet food at noon.", "Own food, one scoop twice a day.",
    "Grain-free kibble, a cup and a half.", "Raw food from the freezer bag, thawed.", "Kibble soaked in warm water.",
    "Small meals three times a day.", "No treats; on a diet."};
constexpr const char* kPetNotes[] = {
    "Likes long walks.", "Afraid of thunder; likes the blue ball.", "Pulls on the lead.",
    "Escapes under fences; watch the yard.", "Barks at other dogs at first.", "Sleeps on its own blanket.",
    "Gentle with people, shy with dogs.", "Needs a slow feeder.", "Loves the pool.", "Chews bedding.",
    "Older dog; short walks only.", "Shares a run with its sibling."};
constexpr const char* kColors[] = {"Brown", "Black", "White", "Tan", "Brindle", "Grey", "Cream", "Black and White",
                                   "Red", "Tricolor"};
constexpr const char* kGroomCodes[] = {"BB", "BB-N", "FC", "FC-T", "SC", "PUP", "DESHED", "SPA"};
constexpr const char* kTails[] = {"Trim", "Natural", "Plume", "Clean", "Banded", ""};
constexpr const char* kEars[] = {"Clean", "Pluck", "Trim", "Clean and pluck", ""};
constexpr const char* kBlades[] = {"10", "7F", "5F", "4F", "30", "15"};
constexpr const char* kGroomNotes[] = {
    "Nervous with the dryer.", "Hand dry only.", "Muzzle for the nails.", "Matted behind the ears.",
    "Owner wants it short for summer.", "Sensitive skin; oatmeal shampoo.", "Teddy bear face.",
    "Leave the tail long.", "Good on the table.", "Bites at the clippers near the feet."};
constexpr const char* kClinics[] = {"Fenton Animal Clinic", "Green Mountain Veterinary", "Lakeside Pet Hospital",
                                    "Valley Veterinary Care", "Northern Paws Clinic", "Riverside Animal Hospital",
                                    "Champlain Vet Center"};
// The bound for clients' usual vets and for the other vets that bookings name.
constexpr int kUsualVets = 40;

// "9:30 AM" for the quarter hours of a day, from 7 AM to 6 PM.
std::string clockTime(Draws& draws)
{
    // Quarters 28 to 72 span 7:00 AM to 6:00 PM. Quarter 38 gives hour 9 and minute 2 × 15 = 30,
    // so "9:30 AM". Quarter 48 gives hour 12, shown as "12:00 PM". Minute 0 gets the ":0" prefix
    // and becomes ":00".
    const int quarter = draws.between(7 * 4, 18 * 4);
    const int hour = quarter / 4;
    const int minute = quarter % 4 * 15;
    return std::to_string(hour % 12 == 0 ? 12 : hour % 12) + (minute < 10 ? ":0" : ":") + std::to_string(minute) +
           (hour < 12 ? " AM" : " PM");
}

// A day in the ten months before this month began: the same in every run of a
// month, and never old enough for start-up's purge, which would change what is
// timed as the dates age.
ado::DateTime someDay(Draws& draws)
{
    // Counts back from the first of the current month, so offset -1 is the last day of the month
    // before. The result depends on the run's month, not its day.
    const ado::DateTime today = ado::DateTime::today();
    return ado::DateTime(today.year(), today.month(), 1).addDays(draws.between(-300, -1));
}

std::string phone(int areaCode, int number)
{
    const std::string digits = std::to_string(number);
    // Expects seven digits: area 802 with 2345678 gives "802-234-5678". Every caller passes a
    // number from 2000000 to 9999999.
    return std::to_string(areaCode) + "-" + digits.substr(0, 3) + "-" + digits.substr(3);
}

ado::Variant textOrNull(const std::string& text)
{
    // Empty text becomes SQL NULL, so the optional fields client() leaves empty are stored as NULL
    // rather than as empty strings.
    return text.empty() ? ado::Variant(ado::Null{}) : ado::Variant(text);
}

std::string lowerLetters(const std::string& name)
{
    std::string letters;
    // Keeps only ASCII letters, lowered. The apostrophe and blank of a particle and the bytes of a
    // UTF-8 letter are dropped: "O'" + "Ashley" gives "oashley", and "Jürgen" gives "jrgen".
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z')
            letters += static_cast<char>(c - 'A' + 'a');
        else if (c >= 'a' && c <= 'z')
            letters += c;
    }
    return letters;
}

}  // namespace

// Opens with the test database's file and password. All the callback's inserts are committed
// together by the one CommitTrans after it returns.
void writeRows(const testing_support::TempDatabase& database, const std::function<void(ado::Connection&)>& rows)
{
    ado::Connection connection;
    connection.setDataSource(database.file(), testing_support::kTestPassword);
    connection.Open();
    connection.BeginTrans();
    rows(connection);
    connection.CommitTrans();
    connection.Close();
}

void addProfile(ado::Connection& connection)
{
    // Inserts one configuration row with MFID "1". Its TaxRate of 0.07 is the rate addGroomings
    // applies to each subtotal, and its fees are what kInvoiceClients joins onto every client.
    connection.Execute("INSERT INTO tblConfig (MFID, Company, SmallDogFee, MediumDogFee, LargeDogFee, CatFee, "
                       "DefaultDogFee, DayCareFee, TaxRate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {"1", "Happy Tails Kennel", 24.5, 28.75, 33.25, 18.95, 28.75, 21.5, 0.07});
}

Client client(int row)
{
    // Draws are spent in the order of the statements below. A client rebuilt later by addBookings,
    // addGroomings or owingClients matches the stored row only while that order stays the same.
    Draws draws('c', row);
    Client client;
    client.id = "C-" + std::to_string(row);
    const PersonName name = personName(row, draws);
    client.firstName = name.first;
    client.lastName = name.last;
    client.fullName = name.last + ", " + name.first;
    const int houseNumber = draws.between(1, 2999);
    const std::string street = draws.pick(kStreets);
    client.address1 = std::to_string(houseNumber) + " " + street + " " + draws.pick(kStreetKinds);
    // 15% of clients get a second address line. Of those, 70% get an apartment such as "Apt 12B"
    // and the rest a post-office box from 10 to 999.
    if (draws.chance(15)) {
        if (draws.chance(70)) {
            const int apartment = draws.between(1, 40);
            client.address2 = "Apt " + std::to_string(apartment) + draws.pick({"A", "B", "C"});
        } else {
            client.address2 = "PO Box " + std::to_string(draws.between(10, 999));
        }
    }
    // One of the 20 places; it sets the city, the state, the zip and the area code of every phone
    // of this client.
    const Place& place = kPlaces[draws.next() % std::size(kPlaces)];
    client.city = place.city;
    client.state = place.state;
    // Zips are held without leading zeros, so the number is padded and its last five digits kept.
    // For example, 5401 + 2 gives "00005403", kept as "05403", and 12901 + 3 gives "000012904",
    // kept as "12904".
    const std::string zip = "0000" + std::to_string(place.zip + draws.between(0, 3));
    client.zip = zip.substr(zip.size() - 5);
    // Seven digits from 2000000 on, a step prime to their count apart: no two clients share a number.
    client.homePhone =
        phone(place.areaCode, 2000000 + static_cast<int>((static_cast<std::int64_t>(row) * 7654321) % 7999999));
    // 35% get a second phone, drawn freely from the same seven-digit range.
    if (draws.chance(35))
        client.otherPhone = phone(place.areaCode, draws.between(2000000, 9999999));
    // 90% get an address such as "ruth.norford@..." at one of eight domains; 30% of those also get
    // a number from 1 to 99 before the "@".
    if (draws.chance(90)) {
        const std::string number = draws.chance(30) ? std::to_string(draws.between(1, 99)) : "";
        client.email =
            lowerLetters(name.first) + "." + lowerLetters(name.last) + number + "@" + draws.pick(kMailDomains);
    }
    if (draws.chance(75)) {
        client.notes = draws.pick(kClientNotes);
        if (draws.chance(50))
            client.notes += std::string(" ") + draws.pick(kClientNotes);
        if (draws.chance(60)) {
            // The contact comes from the whole name space and goes through personName, so it also
            // spends personName's particle draws, though only the first name is kept.
            const std::string contact = personName(draws.between(1, kNames), draws).first;
            client.notes += " Emergency contact " + contact + " " +
                            phone(place.areaCode, draws.between(2000000, 9999999)) + ".";
        }
    }
    client.dayCare = draws.yesNo(15);
    // One of the names vetName(1) to vetName(40), which addVets stores when its count is at least
    // 40.
    client.usualVet = vetName(draws.between(1, kUsualVets));
    // owes splits the clients into four groups. Draws of 1 to 33 owe nothing and 34 to 40 hold a
    // credit of up to 250.00. Draws of 41 to 90 owe up to 400.00 and 91 to 100 owe up to 1800.00.
    // The amount is a second draw, in cents.
    const int owes = draws.between(1, 100);
    client.balance = owes <= 33   ? 0.0
                     : owes <= 40 ? -draws.between(1, 25000) / 100.0
                                  : draws.between(1, owes <= 90 ? 40000 : 180000) / 100.0;
    return client;
}

void addClients(ado::Connection& connection, int count, int first)
{
    // Each row is rebuilt from its number alone, so calls whose ranges overlap insert the same
    // CustID again.
    for (int row = first; row < first + count; ++row) {
        const Client c = client(row);
        connection.Execute("INSERT INTO tblClients (CustID, LName, FName, FullName, Add1, Add2, City, State, Zip, "
                           "HPhone, OPhone, Email, Notes, XtraText1, Vet, BalDue) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {c.id, c.lastName, c.firstName, c.fullName, c.address1, textOrNull(c.address2), c.city,
                            c.state, c.zip, c.homePhone, textOrNull(c.otherPhone), textOrNull(c.email),
                            textOrNull(c.notes), c.dayCare, c.usualVet, c.balance});
    }
}

int owingClients(int count)
{
    int owing = 0;
    for (int row = 1; row <= count; ++row)
        owing += client(row).balance > 0 ? 1 : 0;
    return owing;
}

std::string vetName(int row)
{
    // Seeded by the row alone, so the name is the same whichever client, booking or addVets call
    // asks for it.
    Draws draws('v', row);
    // From the other end of the names, so that no veterinarian shares a client's name.
    const PersonName name = personName(kNames - row, draws);
    return "Dr " + name.first + " " + name.last;
}

void addVets(ado::Connection& connection, int count)
{
    for (int row = 1; row <= count; ++row) {
        // Kind 'V', apart from vetName's 'v', so the clinic draw does not take part in the name's
        // draws.
        Draws draws('V', row);
        connection.Execute("INSERT INTO tblVets (VetID, VetName, Clinic) VALUES (?, ?, ?)",
                           {"V-" + std::to_string(row), vetName(row), draws.pick(kClinics)});
    }
}

void addBookings(ado::Connection& connection, int count, int clients, int open, int first)
{
    // clients must be at least 1, since between(1, clients) reduces modulo clients. Rows up to
    // open are stored as not departed, and these are the rows kUpdateBookings selects.
    for (int row = first; row < first + count; ++row) {
        Draws draws('b', row);
        // Rebuilt with client(), so the name, id and usual vet match the row addClients stored for
        // that number.
        const Client owner = client(draws.between(1, clients));
        const bool cat = draws.chance(15);
        const bool dayCare = draws.chance(15);
        const ado::DateTime arrive = someDay(draws);
        // The values form a braced list, whose elements are evaluated left to right, so the draws
        // follow the column order. A conditional draws only on its taken branch, so cat and dog
        // rows spend different draws. Departure is 1 to 21 days after arrival. XtraSng2 gets 15.00
        // to 35.00 only in day-care rows.
        connection.Execute(
            "INSERT INTO tblBookings (BookingID, Client, CustID, Breed, Sex, Age, PetName, DogCat, Vet, "
            "AgvAnimals, AgvPeople, Bites, Hyper, Shy, Attention, Friendly, Seperate, DayCare, ArriveDate, "
            "ArriveTime, DepartDate, DepartTime, Medication, Feed, BookedBy, RunCage, XtraText1, Rabies, "
            "Parvo, Distemper, Bordetella, Heartworm, Fecal, XtraSng2, Notes, Departed, Vacs) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?)",
            {"B-" + std::to_string(row), owner.fullName, owner.id,
             cat ? draws.pick(kCatBreeds) : draws.pick(kDogBreeds), draws.chance(50) ? "Male" : "Female",
             draws.between(1, 16), draws.pick(kPetNames), cat ? "Cat" : draws.pick(kDogSizes),
             draws.chance(85) ? owner.usualVet : vetName(draws.between(1, kUsualVets)), draws.yesNo(8),
             draws.yesNo(4), draws.yesNo(3), draws.yesNo(20), draws.yesNo(15), draws.yesNo(50), draws.yesNo(80),
             draws.yesNo(10), dayCare ? "YES" : "NO", arrive, clockTime(draws), arrive.addDays(draws.between(1, 21)),
             clockTime(draws), draws.chance(30) ? ado::Variant(draws.pick(kMedications)) : ado::Variant(ado::Null{}),
             draws.pick(kFeeds), draws.pick(kStaff),
             (cat ? "Cage " + std::to_string(draws.between(1, 12)) : "Run " + std::to_string(draws.between(1, 40))),
             draws.yesNo(90), draws.yesNo(95), draws.yesNo(92), draws.yesNo(92), draws.yesNo(85), draws.yesNo(70),
             draws.yesNo(60), dayCare ? draws.amount(15, 35) : 0.0,
             draws.chance(60) ? ado::Variant(draws.pick(kPetNotes)) : ado::Variant(ado::Null{}),
             row <= open ? "NO" : "YES", draws.yesNo(90)});
    }
}

void addGroomings(ado::Connection& connection, int count, int clients)
{
    // Always numbered from G-1; clients must be at least 1, for the same reason as in addBookings.
    for (int row = 1; row <= count; ++row) {
        Draws draws('g', row);
        const Client owner = client(draws.between(1, clients));
        const bool cat = draws.chance(12);
        const ado::DateTime day = someDay(draws);
        // Fifteen service fees, in the column order BrushBath to OtherFee. For example, fee(60,
        // 18, 45) charges 18.00 to 45.00 in 60% of rows and 0 in the rest.
        const double fees[] = {draws.fee(60, 18, 45), draws.fee(20, 8, 15),  draws.fee(15, 5, 25),
                               draws.fee(10, 4, 9),   draws.fee(30, 6, 12),  draws.fee(10, 12, 20),
                               draws.fee(15, 10, 18), draws.fee(25, 8, 15),  draws.fee(50, 8, 14),
                               draws.fee(8, 10, 25),  draws.fee(30, 30, 45), draws.fee(25, 40, 60),
                               draws.fee(4, 65, 90),  draws.fee(5, 50, 80),  draws.fee(10, 2, 20)};
        double subtotal = 0;
        for (const double fee : fees)
            subtotal += fee;
        // Seven percent of the subtotal, rounded to cents: a subtotal of 45.67 gives 319.69,
        // rounded to 320, so the tax is 3.20.
        const double tax = std::round(subtotal * 7) / 100;
        // The first 20 values, GroomID to TimeOut. DateOut is the same day as DateIn, and the two
        // times are drawn separately.
        ado::Parameters values{"G-" + std::to_string(row), owner.fullName, owner.id, owner.homePhone,
                               owner.address1, owner.city, owner.state, owner.zip, owner.usualVet,
                               draws.pick(kPetNames), cat ? "Cat" : "Dog", draws.pick({"Small", "Medium", "Large"}),
                               draws.between(1, 16), draws.chance(50) ? "Male" : "Female", draws.pick(kColors),
                               draws.pick(kGroomCodes), day, clockTime(draws), day, clockTime(draws)};
        // Appended in column order: the fees first, then SubTotal, Tax and GroomTotal.
        values.insert(values.end(), std::begin(fees), std::end(fees));
        values.insert(values.end(), {subtotal, tax, subtotal + tax});
        // Twelve YES/NO flags, LegsScissors to FeetOther, each YES in 30% of rows.
        for (int flag = 0; flag < 12; ++flag)
            values.emplace_back(draws.yesNo(30));
        // The last nine values, OtherBody to Breed. The empty strings here and in kTails and kEars
        // are passed as they are, not through textOrNull.
        values.insert(values.end(),
                      {draws.chance(10) ? "Shape the legs" : "", draws.chance(10) ? "Leave the paws long" : "",
                       draws.pick(kTails), draws.pick(kEars), draws.pick(kBlades), draws.pick(kBlades),
                       draws.chance(60) ? ado::Variant(draws.pick(kGroomNotes)) : ado::Variant(ado::Null{}),
                       draws.pick(kStaff), cat ? draws.pick(kCatBreeds) : draws.pick(kDogBreeds)});
        // 59 values, one for each column named. A new column needs its value at the same place in
        // the order.
        connection.Execute(
            "INSERT INTO tblGrooming (GroomID, Customer, CustID, Phone1, Add1, City, State, Zip, VetName, "
            "PetName, PetType, PetSize, PetAge, Sex, PetColor, GroomCode, DateIn, TimeIn, DateOut, TimeOut, "
            "BrushBath, BrushOnly, Matt, Oil, FaceFeetTail, MedBath, Flea, Teeth, Nails, Transport, BasicCut, "
            "StandardCut, ShowCut, SpecialCut, OtherFee, SubTotal, Tax, GroomTotal, LegsScissors, LegsDeMat, "
            "LegsBands, BodyBands, BodyPoms, BodyOther, FaceClean, FaceMustache, FaceGoatee, FeetPretty, "
            "FeetRound, FeetOther, OtherBody, OtherFeet, Tail, Ears, RegBlade, StripBlade, Notes, Groomer, Breed) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            values);
    }
}

}  // namespace bench
