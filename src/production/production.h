// Film production: scripts, studio, composer, rating, incidents, wrap-up,
// premiere, locations and sets.
#pragma once

// The composer's word lists, each ended by an empty text.
extern const char* adjectives[];
extern const char* nouns[];
extern const char* verbs[];
extern int adjectives_count; // words + 1, as sort_texts returns
extern int nouns_count;
extern int verbs_count;
void sort_word_lists();

// The music track 12..27 of a genre name.
int genre_track(const char* genre);

// The wrap-up after the last shooting day: files the film, pays the remaining bills
// and shows the cost statement. Called by the midnight bookkeeping.
void wrap_up_production();
