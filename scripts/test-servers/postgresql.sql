-- Fixture schema of the PostgreSQL test server; run as the fixture user in its database.
create schema sales;

create table customers (id integer primary key, name varchar(40) not null, note varchar(40));
create table parent (x integer not null, y integer not null, p integer not null, q integer not null,
  label varchar(30), primary key (x, y), unique (p, q));
-- The first key lists its columns in another order than the table; both keys join the same tables.
create table child (id integer primary key, a integer, b integer, c integer, d integer,
  constraint fk_child_parent_xy foreign key (b, a) references parent (x, y),
  constraint fk_child_parent_pq foreign key (c, d) references parent (p, q));
create table "MixedCase" ("ColumnA" integer primary key, "columnB" varchar(10));
create table "Größe" ("Straße" varchar(40) primary key, "Länge" integer);
create table "O'Brien" (id integer primary key, "O'Brien" varchar(20));
create table vx_values (id integer primary key, i16 smallint, i32 integer, i64 bigint,
  txt varchar(20), nul varchar(20));
create table sales.orders (id integer primary key, customer_id integer not null references customers (id),
  amount numeric(10, 2));

create view customer_names as select id, name from customers;

create procedure add_customer(p_id integer, p_name varchar)
language sql as $$ insert into customers (id, name) values (p_id, p_name) $$;
create function customer_count(p_min integer) returns integer
language sql stable as $$ select count(*)::integer from customers where id >= p_min $$;

insert into customers values (1, 'Alice', null), (2, 'Bob', '');
insert into parent values (1, 2, 3, 4, 'one'), (5, 6, 7, 8, 'two');
insert into child values (1, 2, 1, 3, 4), (2, 6, 5, 7, 8);
insert into "MixedCase" values (1, 'x');
insert into "Größe" values ('Übergrößenträger', 1);
insert into "O'Brien" values (1, 'O''Brien');
insert into vx_values values (1, 32767, 2147483647, 9223372036854775807, '', null),
  (2, -32768, -2147483648, -9223372036854775808, 'Grüße', 'x');
insert into sales.orders values (1, 1, 12.50);
