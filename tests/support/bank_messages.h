/*
 * Builds the Russian texts of the question bank's faults from fixed wording and the numbers given,
 * without checking any range. The two constants end in a colon and a space, leaving room for a
 * cause to be appended.
 */
#pragma once

#include <string>

// The messages that the question bank's faults give, as the participant reads them.
namespace testing_support {

inline const std::string kOpenFault = "Не удалось открыть файл вопросов WoprAn.txt: ";
inline const std::string kReadFault = "Не удалось прочитать файл вопросов WoprAn.txt: ";

// A bank of ten six-item records that lacks its last item gives endsEarly(10, 59).
inline std::string endsEarly(int record, int itemsRead) {
  return "Файл вопросов WoprAn.txt закончился раньше времени: в записи " + std::to_string(record) +
         " не хватает пунктов (прочитано " + std::to_string(itemsRead) + " из 60).";
}

inline std::string tooLong(int record, int item) {
  return "Ошибка в файле вопросов WoprAn.txt: запись " + std::to_string(record) + ", пункт " +
         std::to_string(item) + " длиннее 64 КБ.";
}

inline std::string correctAnswerFault(int record, const std::string& shown) {
  return "Ошибка в файле вопросов WoprAn.txt: запись " + std::to_string(record) +
         ", номер правильного ответа \"" + shown + "\" — должно быть целое число от 1 до 4.";
}

}  // namespace testing_support
